#pragma once
// The command line of ziehwerk-service.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zw::service {

constexpr int kDefaultPort = 8059;

struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0: any free port
    std::string cartPrefix;   // empty: our own page that shows the rows
    std::string refreshSource;
    int everyMinutes = 0;
    std::vector<std::string> csvFiles;
    std::string logFile;  // empty: standard error (for the journal)
    int logMaxMiB = 16;   // with logFile: rotated to logFile.1 beyond this
};

// Parses the arguments (without the program name). Returns the options, or the exit status
// when the run ends here: 0 after --help, 2 after a usage error (both written to out/err).
struct ParsedOptions {
    std::optional<ServiceOptions> options;
    int exitStatus = 0;
};
ParsedOptions ParseServiceOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

}  // namespace zw::service
