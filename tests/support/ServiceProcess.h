#pragma once
// Runs the real ziehwerk-service executable for a test: started with its arguments, its port read
// from the first line of its standard output, ended with SIGTERM.
#include <string>
#include <vector>

namespace zw::test {

class ServiceProcess {
public:
    enum class Log {
        File,        // standard error goes to a file that log() reads
        UnreadPipe,  // standard error goes to a pipe nobody reads
    };
    // Starts the service with these arguments (--port 0 is added) and waits for its port.
    explicit ServiceProcess(const std::vector<std::string>& arguments, Log log = Log::File);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int port() const { return m_port; }  // 0 when it did not start
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int pid() const { return m_pid; }
    // Sends SIGTERM and waits; the exit status, or -1 when it did not end by itself in 10 s.
    int terminate();
    std::string log() const;  // what it wrote to standard error (Log::File)

private:
    int m_pid = -1;
    int m_port = 0;
    std::string m_logPath;
    int m_unreadPipe = -1;
};

}  // namespace zw::test
