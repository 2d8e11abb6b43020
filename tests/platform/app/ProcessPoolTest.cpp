/*
 * Checks that a pool of worker processes hands back the text of each job whole and in job order,
 * and that a worker's death is reported as a failure. The callback runs in the test's own process,
 * whichever process ran the job, which is why it can fill local vectors.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/app/ProcessPool.h"

namespace vf {
namespace {

// Each job's result names the job and the process that ran it.
std::string Job(int i) {
    if (i % 7 == 0) usleep(20000); // some jobs are slow, so later ones finish first
    return std::to_string(i) + "@" + std::to_string(getpid());
}

TEST(ProcessPool, DeliversEveryResultInJobOrderFromOtherProcesses) {
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        std::vector<int> order;
        std::vector<std::string> results;
        std::string error;
        ASSERT_TRUE(ProcessPool::Run(
            30, workers, Job,
            [&](int i, const std::string& r) {
                order.push_back(i);
                results.push_back(r);
            },
            error))
            << error;
        ASSERT_EQ(order.size(), 30u);
        // A single worker runs the jobs in the calling process, so its id appears in all 30
        // results; with four workers it may appear in none.
        int inParent = 0;
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(order[static_cast<size_t>(i)], i);
            const std::string& r = results[static_cast<size_t>(i)];
            EXPECT_EQ(r.substr(0, r.find('@')), std::to_string(i));
            if (r.substr(r.find('@') + 1) == std::to_string(getpid())) ++inParent;
        }
        EXPECT_EQ(inParent, workers == 1 ? 30 : 0);
    }
}

TEST(ProcessPool, LargeResultsArriveWhole) {
    std::string error;
    std::vector<size_t> sizes;
    // Size and letter both follow from the job number: job 0 gives 100000 times 'a', job 5 gives
    // 600000 times 'f'. A cut result shows in its size, and one mixed with another job's bytes
    // shows in its letters.
    ASSERT_TRUE(ProcessPool::Run(
        6, 3, [](int i) { return std::string(static_cast<size_t>(100000 * (i + 1)), static_cast<char>('a' + i)); },
        [&](int i, const std::string& r) {
            sizes.push_back(r.size());
            EXPECT_EQ(r.find_first_not_of(static_cast<char>('a' + i)), std::string::npos);
        },
        error))
        << error;
    EXPECT_EQ(sizes, (std::vector<size_t>{100000, 200000, 300000, 400000, 500000, 600000}));
}

TEST(ProcessPool, AWorkerThatDiesIsReportedWithItsJob) {
    std::string error;
    std::vector<int> delivered;
    const bool ok = ProcessPool::Run(
        8, 2,
        [](int i) {
            // SIGKILL cannot be caught, so the worker gets no chance to send a result or a message
            // and the parent has to notice the loss itself. Jobs 6 and 7 may still finish on the
            // other worker, but delivering them would leave a gap at 5, so delivery ends at 4.
            if (i == 5) raise(SIGKILL);
            return std::to_string(i);
        },
        [&](int i, const std::string&) { delivered.push_back(i); }, error);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("during job 5"), std::string::npos) << error;
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2, 3, 4})) << "results before the lost job stand";
}

} // namespace
} // namespace vf
