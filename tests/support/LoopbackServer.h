#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A real HTTP server on this machine that gives its answers in turn, and the last one ever after.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hangs = false;
    };

    explicit LoopbackServer(std::vector<Answer> answers);
    ~LoopbackServer();

    std::string Url() const;
    /// The bodies of the requests so far.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace testing_support
