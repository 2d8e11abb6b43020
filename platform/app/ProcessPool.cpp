/*
 * Forks workers that take job numbers from one counter in shared memory and write their results to
 * the parent, each through its own pipe. The parent polls the pipes, cuts the bytes into frames
 * and holds each result until those before it have been delivered. The end of a pipe means its
 * worker is done; the parent then collects the exit statuses and turns a bad one into the error
 * text. The counter must exist before the first fork, and is unmapped only after the workers have
 * been waited for.
 */
#include "platform/app/ProcessPool.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace vf::ProcessPool {
namespace {

// What a worker sends for each job: the job's number, then its result's length and bytes. A job
// number alone, with length kStarted, says the worker began it (so a crash can be named).
constexpr uint32_t kStarted = 0xffffffffu;

// A pipe may take only part of a large result, so writing goes on from where the last write
// stopped. An interrupting signal is no failure, and a size of 0 succeeds without writing.
bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SendFrame(int fd, int32_t job, uint32_t length, const char* bytes) {
    return WriteAll(fd, &job, sizeof job) && WriteAll(fd, &length, sizeof length) &&
           (length == kStarted || WriteAll(fd, bytes, length));
}

[[noreturn]] void WorkerLoop(int fd, std::atomic<int>& next, int count, const std::function<std::string(int)>& job) {
    // Each number goes to one worker. A worker stops at its first number at or past count, so 3
    // workers that finish 10 jobs leave the counter at 13.
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
        if (!SendFrame(fd, i, kStarted, nullptr)) _exit(1);
        const std::string result = job(i);
        if (!SendFrame(fd, i, static_cast<uint32_t>(result.size()), result.data())) _exit(1);
    }
    close(fd);
    // _exit skips the stdio flush, so text the jobs printed is flushed by hand.
    std::fflush(nullptr);
    _exit(0);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer; // bytes read but not yet a whole frame
    int running = -1;   // the job it last said it began, -1 when none
};

// Takes the whole frames out of a worker's buffer.
void TakeFrames(Worker& w, std::vector<std::optional<std::string>>& results) {
    constexpr size_t kHeader = sizeof(int32_t) + sizeof(uint32_t);
    size_t at = 0;
    while (w.buffer.size() - at >= kHeader) {
        int32_t job;
        uint32_t length;
        std::memcpy(&job, w.buffer.data() + at, sizeof job);
        std::memcpy(&length, w.buffer.data() + at + sizeof job, sizeof length);
        if (length == kStarted) {
            w.running = job;
            at += kHeader;
            continue;
        }
        // The rest of the result has not arrived yet. Job 3 with the result "ok" sends 8 bytes,
        // then 8 + 2; after 17 of those 18 the start frame is used up and 9 bytes stay buffered
        // for the next read.
        if (w.buffer.size() - at - kHeader < length) break;
        if (job >= 0 && static_cast<size_t>(job) < results.size())
            results[static_cast<size_t>(job)] = w.buffer.substr(at + kHeader, length);
        w.running = -1;
        at += kHeader + length;
    }
    w.buffer.erase(0, at);
}

} // namespace

bool Run(int count, int workers, const std::function<std::string(int)>& job,
         const std::function<void(int, const std::string&)>& deliver, std::string& error) {
    if (count <= 0) return true;
    if (workers <= 1) {
        for (int i = 0; i < count; ++i) deliver(i, job(i));
        return true;
    }
    if (workers > count) workers = count;

    // The job counter lives in memory shared by every worker.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        error = std::string("cannot share the job counter with worker processes: ") + std::strerror(errno);
        return false;
    }
    auto* next = new (shared) std::atomic<int>(0);

    // Buffered output would be written twice, once by each process.
    std::fflush(nullptr);
    std::vector<Worker> pool;
    bool ok = true;
    for (int k = 0; k < workers; ++k) {
        int fds[2];
        if (pipe(fds) != 0) {
            // Workers already started still run the jobs and their results are delivered, though
            // Run returns false.
            error = std::string("cannot open a pipe to a worker process: ") + std::strerror(errno);
            ok = false;
            break;
        }
        pid_t pid = fork();
        if (pid < 0) {
            error = std::string("cannot start a worker process: ") + std::strerror(errno);
            close(fds[0]);
            close(fds[1]);
            ok = false;
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            for (const Worker& other : pool) close(other.fd);
            WorkerLoop(fds[1], *next, count, job);
        }
        // If the parent kept this write end open, read would never report the end of the pipe and
        // the loop below would not finish.
        close(fds[1]);
        pool.push_back({pid, fds[0], {}, -1});
    }

    // An empty optional is a result still to come; an empty string is a real result.
    std::vector<std::optional<std::string>> results(static_cast<size_t>(count));
    size_t delivered = 0;
    size_t open = pool.size();
    std::vector<pollfd> waits;
    while (open > 0) {
        waits.clear();
        for (const Worker& w : pool)
            if (w.fd >= 0) waits.push_back({w.fd, POLLIN, 0});
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = std::string("waiting for the worker processes failed: ") + std::strerror(errno);
            ok = false;
            break;
        }
        for (Worker& w : pool) {
            if (w.fd < 0) continue;
            auto it = std::find_if(waits.begin(), waits.end(), [&](const pollfd& p) { return p.fd == w.fd; });
            // A worker that has closed its pipe can show up as POLLHUP alone, and must be read to
            // see the end.
            if (it == waits.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char chunk[65536];
            ssize_t n = read(w.fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                w.buffer.append(chunk, static_cast<size_t>(n));
                TakeFrames(w, results);
                continue;
            }
            close(w.fd);
            w.fd = -1;
            --open;
        }
        while (delivered < results.size() && results[delivered]) {
            deliver(static_cast<int>(delivered), *results[delivered]);
            ++delivered;
        }
    }

    for (Worker& w : pool) {
        if (w.fd >= 0) close(w.fd);
        int status = 0;
        // Workers are waited for even after a failure, so none stays behind as a zombie; the first
        // error is the one kept.
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean && ok) {
            ok = false;
            const std::string how = WIFSIGNALED(status) ? std::string("was killed by signal ") + std::to_string(WTERMSIG(status))
                                                        : "exited with status " + std::to_string(WEXITSTATUS(status));
            error = "a worker process " + how + (w.running >= 0 ? " during job " + std::to_string(w.running) : "");
        }
    }
    // A worker can exit with status 0 in the middle of a job, for example when the job itself
    // calls exit(0).
    if (ok && delivered < results.size()) {
        ok = false;
        error = "job " + std::to_string(delivered) + " never delivered its result";
    }
    next->~atomic();
    munmap(shared, sizeof(std::atomic<int>));
    return ok;
}

} // namespace vf::ProcessPool
