/*
 * Turns each order into a job that sits in two lists. Workers take jobs from `waiting` under the
 * mutex; `jobs` has no lock, so Order and the methods that hand over results belong on one thread.
 * Whichever thread reaches a job first rasterises it, and its future carries the pieces, or an
 * exception, to Take.
 */
#include "platform/paint/RasterWorkshop.h"

#include <atomic>
#include <future>

namespace platform {
namespace {

constexpr size_t kWorkers = 2;

} // namespace

struct RasterWorkshop::Job {
    /// Does nothing if another thread has got here first.
    void Run() {
        // The flag lets exactly one caller through; a packaged_task throws when invoked a second
        // time.
        if (!begun.test_and_set()) task();
    }
    bool IsFinished() const { return pieces.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    std::string name;
    std::packaged_task<std::vector<Piece>()> task;
    // Must stay below `task`, since members are initialised in order of declaration.
    std::future<std::vector<Piece>> pieces = task.get_future();
    std::atomic_flag begun;
};

void RasterWorkshop::Order(const std::string& name, const SpriteFile& file, const std::vector<float>& scales) {
    std::packaged_task task([name, file, scales] {
        std::vector<Piece> pieces;
        pieces.reserve(scales.size());
        for (const float scale : scales) pieces.push_back({name, scale, file.Rasterise(scale)});
        return pieces;
    });
    jobs.emplace_back(new Job{name, std::move(task)});
    if (workers.size() < kWorkers) workers.emplace_back([this](std::stop_token stop) { Work(stop); });

    const std::lock_guard lock(mutex);
    waiting.push_back(jobs.back());
    ordered.notify_one();
}

std::vector<RasterWorkshop::Piece> RasterWorkshop::TakeFinished() {
    std::vector<Piece> pieces;
    // Stops at the first unfinished job, even if later ones are ready.
    while (!jobs.empty() && jobs.front()->IsFinished()) {
        std::ranges::move(Take(jobs.front()->name), std::back_inserter(pieces));
    }
    return pieces;
}

std::vector<RasterWorkshop::Piece> RasterWorkshop::Take(const std::string& name) {
    const auto found = std::ranges::find(jobs, name, &Job::name);
    if (found == jobs.end()) return {};
    // The job may still be in `waiting`; a worker that pops it later finds it begun.
    const std::shared_ptr<Job> job = *found;
    jobs.erase(found);
    job->Run();
    return job->pieces.get();
}

std::vector<std::string> RasterWorkshop::Outstanding() const {
    std::vector<std::string> names;
    for (const auto& job : jobs) names.push_back(job->name);
    return names;
}

void RasterWorkshop::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        // False means that a stop was requested while nothing was waiting.
        if (!ordered.wait(lock, stop, [this] { return !waiting.empty(); })) return;
        const std::shared_ptr<Job> job = std::move(waiting.front());
        waiting.pop_front();
        // Rasterising under the lock would block Order and the other worker.
        lock.unlock();
        job->Run();
    }
}

} // namespace platform
