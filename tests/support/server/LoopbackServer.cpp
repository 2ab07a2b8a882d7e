/*
 * Runs an HTTP server on a thread of its own and gives GET and POST requests to "/" a prepared
 * list of answers. Each request takes the answer at its position, and the last answer serves for
 * the rest. The mutex guards the recorded bodies and the closing flag, which the server's threads
 * share with the caller.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        const Answer& answer = answers.at(std::min(requests.size(), answers.size() - 1));
        requests.push_back(request.body);
        // Waiting gives up the mutex, so other requests and Requests() go on while this one hangs.
        if (answer.hangs) closing.wait(lock, [this] { return closed; });
        response.status = answer.status;
        response.body = answer.body;
    }

    std::vector<Answer> answers;
    std::vector<std::string> requests;
    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer(std::vector<Answer> answers) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.answers = std::move(answers);
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Serve(request, response);
    };
    state.server.Get("/", serve).Post("/", serve);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Hanging handlers have to be let go before the server thread is joined, since that thread
        // can end only after its handlers have.
        const std::scoped_lock lock(_state->mutex);
        _state->closed = true;
    }
    _state->closing.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + "/";
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace testing_support
