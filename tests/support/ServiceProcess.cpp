#include "support/ServiceProcess.h"
#include "support/TestPaths.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace zw::test {

ServiceProcess::ServiceProcess(const std::vector<std::string>& arguments, Log log) {
    char pattern[] = "/tmp/ziehwerk-service-log-XXXXXX";
    int logFd = mkstemp(pattern);
    m_logPath = pattern;
    if (log == Log::UnreadPipe && logFd >= 0) {
        int err[2];
        close(logFd);
        logFd = -1;
        if (pipe2(err, O_CLOEXEC) == 0) {
            logFd = err[1];
            m_unreadPipe = err[0];
        }
    }
    int out[2];
    if (logFd < 0 || pipe(out) != 0)
        return;
    std::vector<std::string> argv = {test::ServiceExe(), "--port", "0"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Built before the fork: the child of a threaded process may not allocate.
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(raw[0], raw.data());
        _exit(127);
    }
    close(out[1]);
    close(logFd);
    // The first line is the port; wait for it at most 10 s.
    std::string line;
    pollfd wait{out[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    m_port = std::atoi(line.c_str());
}

ServiceProcess::~ServiceProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_unreadPipe >= 0)
        close(m_unreadPipe);
    std::remove(m_logPath.c_str());
}

int ServiceProcess::terminate() {
    if (m_pid <= 0)
        return -1;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::string ServiceProcess::log() const {
    std::ifstream in(m_logPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zw::test
