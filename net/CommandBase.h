#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "net/IWriteMessage.h"
#include "net/ReplyQueue.h"
#include "platform/core/Log.h"
#include "platform/core/MethodTable.h"

// Base of the command objects: reply methods are found by name in a fixed
// table that each command fills in its constructor.
class CommandBase {
public:
    explicit CommandBase(std::string name = "CommandBase") : methods_(std::move(name)) {}
    virtual ~CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    virtual void Init() {}
    virtual void Destroy() {}

    // Runs the reply method of that name; an unknown name is ignored.
    void Analytical(std::string_view name, const ReplyArgs& args) const { methods_.Invoke(name, args); }
    bool HasMethod(std::string_view name) const { return methods_.Has(name); }

    // Frames the request and writes it on the current connection at once.
    // A request that cannot be framed is logged (without its field values)
    // and not sent; with no connection it is dropped.
    static void SendCmd(const DedudPexoDLL::IWriteMessage& message);

protected:
    // Registers a reply method taking one reply of type Reply.
    template <class Reply, class Self>
    void AddMethod(std::string name, void (Self::*method)(const Reply&)) {
        Self* self = static_cast<Self*>(this);
        methods_.Add(name, [self, method, name](const ReplyArgs& args) {
            const Reply* reply = args.empty() ? nullptr : dynamic_cast<const Reply*>(args.front().get());
            if (!reply) {
                plat::Log("log:" + name + ": unexpected argument");
                return;
            }
            (self->*method)(*reply);
        });
    }
    // Registers a reply method that reads nothing.
    void AddMethod(std::string name, std::function<void()> method) {
        methods_.Add(std::move(name), [method = std::move(method)](const ReplyArgs&) { method(); });
    }

private:
    plat::MethodTable<const ReplyArgs&> methods_;
};
