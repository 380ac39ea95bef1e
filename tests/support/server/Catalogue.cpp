/*
 * Turns the client's message declarations into lookup tables, so a test server can read and make
 * frames without knowing the message types. The request and reply lists expand to calls of
 * CatalogueBuilder::Add, which stores type-erased functions for decoding, encoding and failure
 * replies. Orvi and Suvex build their tables on first use and return the same constant object
 * afterwards, so pointers from the lookups stay valid. A lookup by name goes through the number,
 * which is the key of the stored message.
 */
#include "tests/support/server/Catalogue.h"

#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "tests/support/server/MessageJson.h"
#include "tests/support/server/ServerWire.h"

namespace testbench {

namespace {

template <class M>
bool Decode(const std::vector<uint8_t>& frame, nlohmann::json* fields, std::string* error) {
    M message;
    try {
        DedudPexoDLL::OutStream stream(frame);
        // The length and the protocol number lead the frame and are skipped: in 00 06 00 65 01 02
        // the fields start at 01.
        stream.ReadShort();
        stream.ReadShort();
        netform::ReadFields(stream, message);
        // The caller's JSON is written after this check, so a failed read leaves it as it was.
        if (stream.getRemain() != 0) {
            *error = std::to_string(stream.getRemain()) + " bytes after the last field";
            return false;
        }
    } catch (const DedudPexoDLL::OutOfBoundException&) {
        *error = "the frame ends inside a field";
        return false;
    } catch (const DedudPexoDLL::InvalidStringException&) {
        *error = "a string is not valid UTF-8 or too long";
        return false;
    }
    *fields = ToJson(message);
    return true;
}

}  // namespace

struct CatalogueBuilder {
    template <class M>
    static void Add(Catalogue& c, const char* name, bool request, bool reply) {
        // A number met twice keeps its first name and functions and gains the new direction: added
        // as a request and then as a reply, it ends with both flags set. The later name is not
        // entered in byName_.
        auto found = c.byNumber_.find(M::PROTOCOL);
        if (found != c.byNumber_.end()) {
            found->second.request |= request;
            found->second.reply |= reply;
            return;
        }
        Catalogue::Message m;
        m.name = name;
        m.number = M::PROTOCOL;
        m.request = request;
        m.reply = reply;
        m.decode = &Decode<M>;
        m.encode = [name = std::string(name)](simdjson::dom::element fields, std::vector<uint8_t>* frame,
                                              std::string* error) {
            M message;
            if (!fields.is_null() && !FromJson(fields, message, name, error)) return false;
            try {
                *frame = EncodeFrame(message);
            } catch (const DedudPexoDLL::OutOfBoundException&) {
                *error = name + ": a list or string is too long for the frame";
                return false;
            }
            return true;
        };
        // A reply whose first field is an integer "result" can say failure.
        M probe;
        // The visit runs over a default message just to learn the name and type of its first
        // field; bool is integral in C++ and has to be ruled out by hand.
        bool first = true;
        probe.VisitNamedFields([&](const char* field, auto& value) {
            using T = std::decay_t<decltype(value)>;
            if (first && std::string_view(field) == "result" && std::is_integral_v<T> && !std::is_same_v<T, bool>)
                m.hasResult = true;
            first = false;
        });
        if (m.hasResult) {
            // For example, failure(7) gives a frame whose first field is 7 and whose other fields
            // keep their defaults. The first visit sets done, so later integers are left alone.
            // The constexpr test is needed because the lambda is compiled for each field type, and
            // strings or lists could not take the cast.
            m.failure = [](int result) {
                M message;
                bool done = false;
                message.VisitNamedFields([&](const char*, auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
                        if (!done) value = static_cast<T>(result);
                    done = true;
                });
                return EncodeFrame(message);
            };
        }
        // This must come before the move below, which empties m.
        c.byName_[m.name] = m.number;
        c.byNumber_[m.number] = std::move(m);
    }
};

const Catalogue& Catalogue::Orvi() {
    // A function-local static is initialised once even when several threads arrive together, and
    // it is constant from then on, so lookups need no lock.
    static const Catalogue catalogue = [] {
        Catalogue c;
        c.name_ = "Orvi";
        using namespace QuonGameProtocolClient;
// Both macros stay defined past the end of this function because Suvex uses them too; it undefines
// them after its own lists.
#define BENCH_ADD_REQUEST(M) CatalogueBuilder::Add<M>(c, #M, true, false);
#define BENCH_ADD_REPLY(M, operation) CatalogueBuilder::Add<M>(c, #M, false, true);
        QUON_GAME_REQUESTS(BENCH_ADD_REQUEST)
        QUON_GAME_REPLIES(BENCH_ADD_REPLY)
        // The game phase's heartbeat is the shared one of the Suvex catalogue.
        CatalogueBuilder::Add<GameProtocolClient::CS_SESSION_HB>(c, "CS_SESSION_HB", true, false);
        return c;
    }();
    return catalogue;
}

const Catalogue& Catalogue::Suvex() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        c.name_ = "Suvex";
        using namespace GameProtocolClient;
        SUVEX_GAME_REQUESTS(BENCH_ADD_REQUEST)
        SUVEX_GAME_REPLIES(BENCH_ADD_REPLY)
#undef BENCH_ADD_REQUEST
#undef BENCH_ADD_REPLY
        return c;
    }();
    return catalogue;
}

const Catalogue* Catalogue::Named(const std::string& name) {
    if (name == "Orvi") return &Orvi();
    if (name == "Suvex") return &Suvex();
    return nullptr;
}

const Catalogue::Message* Catalogue::ByNumber(int16_t number) const {
    auto found = byNumber_.find(number);
    return found == byNumber_.end() ? nullptr : &found->second;
}

const Catalogue::Message* Catalogue::ByName(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : ByNumber(found->second);
}

// The type of the neighbour counts, not just its number: for request 100, message 101 is returned
// if it is marked as a reply, and null if it is a request alone.
const Catalogue::Message* Catalogue::ReplyTo(int16_t request) const {
    const Message* reply = ByNumber(static_cast<int16_t>(request + 1));
    return reply && reply->reply ? reply : nullptr;
}

}  // namespace testbench
