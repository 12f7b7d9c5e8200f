// Sequence: a timed sequence written as a coroutine, owned by a component.
//
//   ui::Sequence Pop(ui::Node& n) {
//       n.SetScale({1.2f, 1.2f, 1});
//       co_await ui::NextFrame();
//       co_await ui::Seconds(0.5f);
//       co_await OtherSequence();   // runs another sequence to its end
//   }
//   component.StartSequence(Pop(node));
//
// A started sequence runs at once up to its first wait; the frame clock resumes it. It
// stops when its owner is hidden or destroyed. An exception ends it and is logged.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

class Sequencer;
class Component;

// What a running chain of sequences waits for.
struct SequenceWait {
    enum class Kind { None, Frame, Seconds, Until } kind = Kind::None;
    long frame = 0;          // Frame: resume in a frame after this one
    double resumeAt = 0;     // Seconds: resume once the clock reaches this
    std::function<bool()> until;
};

struct SequenceChain;

class Sequence {
public:
    struct promise_type {
        SequenceChain* chain = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    Handle Get() const { return h_; }

    // Awaiting a sequence runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// One running chain: the outermost sequence and the one now running inside it.
struct SequenceChain {
    Sequencer* sequencer = nullptr;
    Sequence root;
    std::coroutine_handle<> current;
    Component* owner = nullptr;
    SequenceWait wait;
    bool done = false;
    bool cancelled = false;
    long id = 0;
};

// Runs the chains of sequences of one frame clock.
class Sequencer {
public:
    using ErrorSink = std::function<void(Component* owner, std::exception_ptr error)>;
    explicit Sequencer(ErrorSink onError) : onError_(std::move(onError)) {}
    ~Sequencer();

    long Frame() const { return frame_; }
    double Time() const { return time_; }

    // Starts a chain and runs it up to its first wait; returns its id (0 if it already ended).
    long Start(Component* owner, Sequence sequence);
    // Stops every chain of the owner (at once if idle; after its step if running).
    void StopOwner(const Component* owner);
    void Stop(long id);
    bool Running(long id) const;
    std::size_t Count(const Component* owner) const;
    bool Empty() const { return chains_.empty(); }
    // Advances to the next frame at the given clock and resumes what is due.
    void Tick(long frame, double time);

private:
    void Resume(SequenceChain& c);
    void Sweep();

    ErrorSink onError_;
    std::vector<std::unique_ptr<SequenceChain>> chains_;
    long frame_ = 0;
    double time_ = 0;
    long nextId_ = 1;
    int running_ = 0;
};

// The awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the condition holds (checked once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace ui
