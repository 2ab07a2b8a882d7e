/*
 * Reads the command line, measures the chosen workloads one after another and prints their figures
 * as a table or as JSON. Each measurement runs in a forked child, which hands its result back
 * through a file in a temporary folder that the parent holds. The parent waits for the child
 * before it starts the next, so the workloads do not compete for the processor.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/Measurement.h"
#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/TextFile.h"

namespace {

using namespace engine;

struct Request {
    game::GameOptions game;
    std::vector<std::string> scenes;
    std::filesystem::path shots;
    double seconds = 10.0;
    bool json = false;
};

/// Each workload gets a process of its own, so that its peak of memory is its own too.
Json MeasureApart(const bench::Workload& workload, Request request) {
    const TemporaryFolder folder;
    const auto resultFile = folder.Path() / "result.json";
    // The request was taken by value, so this folder stays out of the caller's copy and of later
    // workloads.
    request.game.engine.dataFolder = folder.Path();
    const pid_t child = fork();
    if (child == 0) {
        Guarded([&] {
            WriteTextFile(resultFile, bench::Measure(workload, request.game, request.seconds, request.shots).ToText());
        });
        // Ends the child without running the destructors of what it copied from the parent, such
        // as the temporary folder, whose file the parent has yet to read.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    // The file is the only sign of success, since the child's exit status is not read.
    if (!std::filesystem::exists(resultFile))
        throw std::runtime_error("\"" + workload.name + "\" could not be measured");
    return Json::Load(resultFile, workload.name);
}

void PrintTable(const Json& results) {
    fmt::print("{:<10}", "scene");
    // The first scene's keys head the columns, so all results need the same keys in the same
    // order. Run has ruled out an empty object before, which front() could not take.
    for (const auto& column : results.Members().front().value.Members()) fmt::print("{:>12}", column.key);
    for (const auto& [scene, result] : results.Members()) {
        fmt::print("\n{:<10}", scene);
        for (const auto& column : result.Members()) fmt::print("{:>12}", column.value.ToText());
    }
    fmt::print("\n");
}

void Run(const Request& request) {
    Json results = Json::Object();
    for (const bench::Workload& workload : bench::Workloads()) {
        if (request.scenes.empty() || std::ranges::count(request.scenes, workload.name) > 0) {
            results.Set(workload.name, MeasureApart(workload, request));
        }
    }
    if (results.Members().empty()) throw std::runtime_error("there is no such scene");
    if (request.json) {
        fmt::print("{}\n", results.ToText(2));
    } else {
        PrintTable(results);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    const auto addOptions = [&request](CLI::App& app) {
        app.add_option("scenes", request.scenes, "Any of pile, firefight, battle and crowd; all by default");
        app.add_option("--seconds", request.seconds, "Game time to measure in each scene")
            ->check(CLI::Range(0.1, 600.0));
        app.add_option("--shots", request.shots, "Save each scene's last frame in this folder")
            ->check(CLI::ExistingDirectory);
        app.add_flag("--json", request.json, "Print one JSON object, keyed by scene");
    };
    return game::RunProgram(argc, argv, "Measures Tumbleyard's frames", request.game, addOptions,
                            [&] { Run(request); });
}
