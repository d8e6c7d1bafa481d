#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/paint/SpriteFiles.h"

namespace platform {

/// Rasterises sprites on threads of its own, in the order they were asked for.
class RasterWorkshop {
public:
    struct Piece {
        std::string name;
        float scale;
        Bitmap bitmap;
    };

    /// The sprite at each of `scales`.
    void Order(const std::string& name, const SpriteFile& file, const std::vector<float>& scales);

    /// Hands over what is ready, without waiting.
    std::vector<Piece> TakeFinished();
    /// Hands over what was ordered of that sprite. It waits for it, or does the work itself if nobody has begun.
    std::vector<Piece> Take(const std::string& name);
    /// The sprites that have not been handed over yet.
    std::vector<std::string> Outstanding() const;

private:
    struct Job;

    void Work(const std::stop_token& stop);

    std::list<std::shared_ptr<Job>> jobs;
    std::mutex mutex; ///< Guards `waiting`.
    std::condition_variable_any ordered;
    std::list<std::shared_ptr<Job>> waiting;
    std::vector<std::jthread> workers;
};

} // namespace platform
