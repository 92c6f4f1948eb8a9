#pragma once
// One way to end work that something started: the owner (a screen, from display to destroy)
// holds a CancelSource while its work is on; each task it starts keeps a CancelToken and ends
// at its first await with it after the work has ended (Tasks.h), or at its own check.
//
//   token_.begin();                                        // display
//   engine::spawn(zoomIn(..., token_.token()), "zoomIn");
//   ...  co_await engine::nextFrame(token);                // in the task: ends here once cancelled
//   ...  if (token.cancelled()) { ...; co_return; }        // or when it has something to undo
//   token_.cancel();                                       // destroy
#include <memory>

namespace engine {

class CancelToken {
public:
    // True once the work it was taken for has ended; always true for a token of no work.
    bool cancelled() const { return !live_ || !*live_; }

private:
    friend class CancelSource;
    std::shared_ptr<const bool> live_;
};

class CancelSource {
public:
    CancelSource() = default;
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;
    ~CancelSource() { cancel(); }

    // Starts new work; tokens taken before are cancelled.
    void begin() {
        cancel();
        live_ = std::make_shared<bool>(true);
    }
    // Ends the work: every token taken since begin is cancelled.
    void cancel() {
        if (live_) *live_ = false;
        live_.reset();
    }
    CancelToken token() const {
        CancelToken token;
        token.live_ = live_;
        return token;
    }

private:
    std::shared_ptr<bool> live_;
};

}  // namespace engine
