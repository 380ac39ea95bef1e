#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "net/ReplyPtr.h"
#include "net/ReplyQueue.h"

namespace testsupport {

// A reply message kept in a table of cases: each use hands the reply
// method a copy of its own, as the queue hands on a parsed one.
class ReplyArg {
public:
    template <class R>
    explicit ReplyArg(std::shared_ptr<const R> message)
        : make_([message] { return ReplyArgs(DedudPexoDLL::MakeReply<R>(*message)); }) {}
    operator ReplyArgs() const { return make_(); }

private:
    std::function<ReplyArgs()> make_;
};

// A reply message of type R with the fields fill sets.
template <class R, class Fill>
ReplyArg Make(Fill fill) {
    auto message = std::make_shared<R>();
    fill(*message);
    return ReplyArg(std::shared_ptr<const R>(std::move(message)));
}

template <class R>
ReplyArg Make() {
    return ReplyArg(std::make_shared<const R>());
}

// A refusal of type R with that code.
template <class R>
ReplyArg Refusal(int code) {
    return Make<R>([code](R& m) { m.result = static_cast<decltype(m.result)>(code); });
}

}  // namespace testsupport
