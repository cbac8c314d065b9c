#pragma once
// Another program holding the lock of a file (its "<file>.lock" beside it) until the object goes:
// a child process that takes the lock and waits to be killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace zw::test {

class OtherProgramHoldsLock {
public:
    explicit OtherProgramHoldsLock(const std::string& path) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        m_child = ::fork();
        if (m_child == 0) {
            const int fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
            ::flock(fd, LOCK_EX);
            (void)!::write(ready[1], "x", 1);
            ::pause();
            ::_exit(0);
        }
        char c;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherProgramHoldsLock() { release(); }
    OtherProgramHoldsLock(const OtherProgramHoldsLock&) = delete;
    OtherProgramHoldsLock& operator=(const OtherProgramHoldsLock&) = delete;

    // The other program ends, and its lock with it.
    void release() {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child = -1;
};

}  // namespace zw::test
