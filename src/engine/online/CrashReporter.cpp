/*
 * Writes the cause and a backtrace to a file when the program dies of a signal or an uncaught
 * exception. Install prepares the path, the handler's stack and both handlers, which share one
 * report routine. The first to reach that routine writes the only report.
 */
#include "engine/online/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <exception>
#include <string_view>

namespace engine {
namespace {

// A signal handler may not allocate, so all it needs is set aside beforehand.
std::array<char, PATH_MAX> reportPath{};
std::array<char, size_t{64} * 1024> handlerStack{};
std::array<struct sigaction, NSIG> earlierActions{};
std::atomic<bool> uncaughtIsFatal = false;
std::atomic<bool> reported = false;

void WriteReport(std::string_view cause, std::string_view detail) {
    // The abort in OnTerminate raises SIGABRT and so enters OnFatalSignal. The flag keeps that
    // second call from overwriting the exception's report.
    if (reported.exchange(true)) return;
    // Without a reader, a pipe in the report's place would hold the dying program for ever.
    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return;
    for (const std::string_view part : {cause, detail, std::string_view("\n")}) {
        if (write(file, part.data(), part.size()) < 0) break;
    }
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
}

void OnFatalSignal(int signal) {
    WriteReport("Fatal signal: ", sigdescr_np(signal));
    // With the earlier action back in place, the raised signal goes there. It is blocked while
    // this handler runs, so it arrives on return.
    sigaction(signal, &earlierActions[static_cast<size_t>(signal)], nullptr);
    raise(signal);
}

[[noreturn]] void OnTerminate() {
    const std::string_view cause = uncaughtIsFatal ? "Fatal uncaught exception: " : "Uncaught exception: ";
    try {
        // Without a pending exception nothing is written here, and the abort below leads to a
        // signal report instead.
        if (const auto pending = std::current_exception()) std::rethrow_exception(pending);
    } catch (const std::exception& error) {
        WriteReport(cause, error.what());
    } catch (...) {
        WriteReport(cause, "unknown");
    }
    std::abort();
}

}  // namespace

void CrashReporter::Install(const std::filesystem::path& dataFolder) {
    // The copy adds no terminator, so the path relies on these zeros and on the last byte being
    // left alone.
    reportPath = {};
    (dataFolder / "crash-report.txt").string().copy(reportPath.data(), reportPath.size() - 1);
    void* frame = nullptr;
    backtrace(&frame, 1);  // its first call loads a library

    const stack_t stack{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = &OnFatalSignal;
    // After a stack overflow the normal stack has no room for the handler, so it runs on the one
    // set aside.
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
        sigaction(signal, &action, &earlierActions.at(static_cast<size_t>(signal)));
    }
    std::set_terminate(&OnTerminate);
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    uncaughtIsFatal = fatal;
}

}  // namespace engine
