/*
 * Creates the output folders, runs the asset writers side by side and waits for them. An exception
 * in a writer is held by its future, thrown again by `get` and turned by main into a message and
 * exit code 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include <fmt/core.h>

#include "cast/Cast.h"
#include "sounds/Sounds.h"
#include "world/World.h"

namespace {

/// A group of assets that is written independently of the others.
struct Department {
    const char* folder;
    void (*write)(const std::filesystem::path& folder);
};

// The writers run at the same time, so two that share a folder must not write the same file.
constexpr Department kDepartments[] = {
    {"models", art::WriteCast},
    {"models", art::WriteWorld},
    {"sounds", art::WriteSounds},
};

void WriteAssets(const std::filesystem::path& root) {
    std::vector<std::future<void>> jobs;
    for (const auto& [folder, write] : kDepartments) {
        std::filesystem::create_directories(root / folder);
        jobs.push_back(std::async(std::launch::async, write, root / folder));
    }
    // If one `get` throws, the destructors of the remaining futures still wait for their jobs.
    for (auto& job : jobs) job.get();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: tavro-art FOLDER\nWrites the game's models and sounds below FOLDER.\n");
        return 2;
    }
    try {
        WriteAssets(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavro-art: {}\n", error.what());
        return 1;
    }
}
