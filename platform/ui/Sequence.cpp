// Sequences: chains of coroutines resumed by the frame clock.
#include "platform/ui/Sequence.h"

#include <algorithm>

namespace ui {

// Runs chains of nested coroutines from a frame clock. Sequencer::Start puts a sequence into a
// heap-held chain and resumes it; an awaitable then records in chain->wait what it waits for and
// suspends, and Tick resumes the chains whose wait is over. Awaiting a Sequence makes the child
// the chain's current coroutine, and the final awaiter hands control back to the parent or marks
// the chain done. Finished and cancelled chains are only flagged; Sweep frees them, and Start and
// the stop methods hold it back while a step is running.
std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        p.chain->current = p.continuation;
        return p.continuation;
    }
    p.chain->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    auto& child = h_.promise();
    // The child works on the parent's chain, so a wait inside it is stored where Tick looks.
    child.chain = parent.promise().chain;
    child.continuation = parent;
    child.chain->current = h_;
    return h_;
}

void Sequence::await_resume() {
    // The child's exception surfaces in the parent at its co_await; uncaught there, it climbs to
    // the root and Resume reports it.
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void NextFrame::await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
    auto* c = h.promise().chain;
    c->wait = {};
    c->wait.kind = SequenceWait::Kind::Frame;
    c->wait.frame = c->sequencer->Frame();
}

void Seconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
    auto* c = h.promise().chain;
    c->wait = {};
    c->wait.kind = SequenceWait::Kind::Seconds;
    // The frame is kept as well, so Seconds(0) still waits for a later frame.
    c->wait.frame = c->sequencer->Frame();
    c->wait.resumeAt = c->sequencer->Time() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
    auto* c = h.promise().chain;
    c->wait = {};
    c->wait.kind = SequenceWait::Kind::Until;
    c->wait.frame = c->sequencer->Frame();
    c->wait.until = std::move(condition);
}

Sequencer::~Sequencer() {
    for (auto& c : chains_) c->cancelled = true;
    chains_.clear();
}

long Sequencer::Start(Component* owner, Sequence sequence) {
    if (!sequence.Valid()) return 0;
    auto chain = std::make_unique<SequenceChain>();
    SequenceChain& c = *chain;
    c.sequencer = this;
    c.owner = owner;
    c.id = nextId_++;
    Sequence::Handle h = sequence.Get();
    c.root = std::move(sequence);
    // The chain lives on the heap, so this pointer holds when chains_ grows.
    h.promise().chain = &c;
    c.current = h;
    chains_.push_back(std::move(chain));
    Resume(c);
    // Read before the sweep, which may free c.
    const long id = c.id;
    const bool alive = !c.done && !c.cancelled;
    if (!running_) Sweep();
    return alive ? id : 0;
}

void Sequencer::Resume(SequenceChain& c) {
    c.wait = {};
    // Counts nested steps; while it is above zero, stopping only flags, since a sweep could
    // destroy the coroutine frame now executing.
    ++running_;
    c.current.resume();
    --running_;
    // A finished root stays at its final suspend until the sweep destroys it.
    if (c.done) {
        if (auto error = c.root.Get().promise().error; error && onError_) onError_(c.owner, error);
    }
}

void Sequencer::StopOwner(const Component* owner) {
    for (auto& c : chains_)
        if (c->owner == owner) c->cancelled = true;
    if (!running_) Sweep();
}

void Sequencer::Stop(long id) {
    for (auto& c : chains_)
        if (c->id == id) c->cancelled = true;
    if (!running_) Sweep();
}

bool Sequencer::Running(long id) const {
    return std::any_of(chains_.begin(), chains_.end(), [&](const auto& c) { return c->id == id && !c->done && !c->cancelled; });
}

std::size_t Sequencer::Count(const Component* owner) const {
    return static_cast<std::size_t>(std::count_if(chains_.begin(), chains_.end(), [&](const auto& c) {
        return c->owner == owner && !c->done && !c->cancelled;
    }));
}

void Sequencer::Tick(long frame, double time) {
    frame_ = frame;
    time_ = time;
    // Chains started during this pass wait for a later frame: resume only those there now.
    const std::size_t n = chains_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A step may start chains and reallocate chains_; the reference is to the chain itself and
        // stays good.
        SequenceChain& c = *chains_[i];
        if (c.done || c.cancelled) continue;
        bool due = false;
        switch (c.wait.kind) {
            case SequenceWait::Kind::None: due = true; break;
            case SequenceWait::Kind::Frame: due = frame_ > c.wait.frame; break;
            case SequenceWait::Kind::Seconds: due = frame_ > c.wait.frame && time_ >= c.wait.resumeAt; break;
            case SequenceWait::Kind::Until: due = frame_ > c.wait.frame && c.wait.until && c.wait.until(); break;
        }
        if (due) Resume(c);
    }
    Sweep();
}

void Sequencer::Sweep() {
    // Freeing a chain destroys its root coroutine, and with it a child sequence held in that
    // frame.
    chains_.erase(std::remove_if(chains_.begin(), chains_.end(), [](const auto& c) { return c->done || c->cancelled; }),
                  chains_.end());
}

}  // namespace ui
