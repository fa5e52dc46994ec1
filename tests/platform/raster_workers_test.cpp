// The helper threads that rasterise a frame's new drawings: every job of a
// batch runs once, a wait returns only after its job, and a batch finishes
// with or without helpers, before the next one or the workers' end.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/raster_workers.h"

namespace lk {
namespace {

TEST(RasterWorkers, EveryJobRunsOnceAndAWaitReturnsAfterItsJob) {
    struct Case {
        const char* what;
        unsigned helpers;
        size_t jobs;
    };
    const Case cases[] = {
        {"no helpers: all on the caller", 0, 7},
        {"one helper", 1, 7},
        {"more helpers than jobs", 3, 2},
        {"many jobs", 3, 500},
        {"an empty batch", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RasterWorkers workers(c.helpers);
        for (int batch = 0; batch < 3; ++batch) {  // batches after batches reuse the threads
            std::vector<std::atomic<int>> runs(c.jobs);
            workers.begin(c.jobs, [&](size_t i) { runs[i].fetch_add(1); });
            // Waited for out of order, as a frame reaches drawings shared by a few items.
            for (size_t i = c.jobs; i-- > 0;) {
                workers.waitFor(i);
                EXPECT_EQ(runs[i].load(), 1) << "job " << i;
            }
            workers.finish();
            for (size_t i = 0; i < c.jobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
        }
    }
}

TEST(RasterWorkers, WithoutHelpersTheCallerRunsEachJobWhenItWaits) {
    RasterWorkers workers(0);
    EXPECT_EQ(workers.threads(), 1u);
    std::vector<std::thread::id> ranOn(4);
    std::vector<int> order;
    workers.begin(4, [&](size_t i) {
        ranOn[i] = std::this_thread::get_id();
        order.push_back(static_cast<int>(i));
    });
    EXPECT_TRUE(order.empty()) << "nothing runs before it is waited for";
    workers.waitFor(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1})) << "jobs are taken in order";
    workers.finish();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    for (const std::thread::id& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(RasterWorkers, ABatchLeftRunningIsFinishedByTheNextOrByTheEnd) {
    std::atomic<int> done{0};
    {
        RasterWorkers workers(2);
        workers.begin(50, [&](size_t) { done.fetch_add(1); });
        workers.begin(30, [&](size_t) { done.fetch_add(1); });  // finishes the first batch before it starts
        EXPECT_GE(done.load(), 50);
    }  // the end finishes the second
    EXPECT_EQ(done.load(), 80);
}

}  // namespace
}  // namespace lk
