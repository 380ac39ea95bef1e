#pragma once

// The message form shared by every catalogue (login, Orvi, Suvex).
//
// A message or record is declared once, with its fields in wire order, as
// (C++ type, name) pairs; writing and reading are derived from that list:
//
//   namespace LoginPexoDLL {
//   NET_RECORD(GameInfo, (int32_t, gameid), (int32_t, type), (std::string, content))
//   }
//   namespace LoginProtocolClient {
//   NET_REQUEST(CS_SelectGame, 257, (int32_t, gameid))
//   NET_REPLY(SC_Login, 3076, (int32_t, result), (std::vector<LoginPexoDLL::GameInfo>, gamelist))
//   NET_MESSAGE(SESSION_HB, 235, (int64_t, timestamp))   // both directions
//   NET_REQUEST(CS_SESSION_CLOSE, 228)                    // no fields
//   }
//
// Wire types and their C++ types:
//   sbyte int8_t, short int16_t, int int32_t, long int64_t, bool bool,
//   string std::string (a short byte count, then UTF-8 bytes, at most 4096),
//   T[] std::vector<T> (a short count, then the elements),
//   record: a NET_RECORD type (its fields inline, no header),
//   optional record std::optional<R> (an sbyte flag; only 1 is followed by
//   the record's fields, any other value leaves it empty).
//
// NET_REQUEST makes an IWriteMessage (write, getProtocol, PROTOCOL);
// NET_REPLY makes an IReadMessage with a constructor reading from an
// OutStream (ClassName() gives the class name for log lines); NET_MESSAGE
// makes both. VisitNamedFields(visit) calls visit("name", field) in wire
// order, for tools that show or fill a message by field name. Every field
// starts at its default (0, false, "", empty). The catalogues read replies
// with ReadReply, which hands the reply to its one owner (a ReplyPtr): a
// reply with strings or lists is a kept object reused once its owner lets
// go (its fields are all read over; their storage stays).
// A negative count or string length, a string over 4096 bytes, invalid
// UTF-8 or a read past the frame raises the stream failures; the caller
// drops the frame. Catalogues keep one namespace each, since they share
// class names with different numbers and fields.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/IReadMessage.h"
#include "net/IWriteMessage.h"
#include "net/InStream.h"
#include "net/OutStream.h"
#include "net/ReplyPtr.h"
#include "net/ReplyShelf.h"
#include "net/StreamException.h"

namespace netform {

template <class T>
concept Record = requires(T& t) {
    t.VisitFields([](auto&) {});
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void WriteField(DedudPexoDLL::InStream& s, const T& v);
template <class T>
void ReadField(DedudPexoDLL::OutStream& s, T& v);

template <class R>
void WriteFields(DedudPexoDLL::InStream& s, const R& record) {
    record.VisitFields([&](const auto& field) { WriteField(s, field); });
}
template <class R>
void ReadRecord(DedudPexoDLL::OutStream& s, R& record) {
    record.VisitFields([&](auto& field) { ReadField(s, field); });
}
// Reads every field of record, then the UTF-8 check of its texts (one pass).
template <class R>
void ReadFields(DedudPexoDLL::OutStream& s, R& record) {
    ReadRecord(s, record);
    s.CheckTexts();
}

template <class T>
void WriteField(DedudPexoDLL::InStream& s, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        s.WriteBool(v);
    } else if constexpr (std::is_same_v<T, int8_t>) {
        s.WriteSByte(v);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        s.WriteByte(v);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        s.WriteShort(v);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        s.WriteInt(v);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        s.WriteLong(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        s.WriteString(v);
    } else if constexpr (IsVector<T>::value) {
        if (v.size() > 32767) throw DedudPexoDLL::OutOfBoundException();
        s.WriteShort(static_cast<int16_t>(v.size()));
        for (const auto& e : v) WriteField(s, e);
    } else if constexpr (IsOptional<T>::value) {
        s.WriteSByte(v ? 1 : 0);
        if (v) WriteFields(s, *v);
    } else {
        static_assert(Record<T>, "not a wire type");
        WriteFields(s, v);
    }
}

template <class T>
void ReadField(DedudPexoDLL::OutStream& s, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        v = s.ReadBool();
    } else if constexpr (std::is_same_v<T, int8_t>) {
        v = s.ReadSByte();
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        v = s.get();
    } else if constexpr (std::is_same_v<T, int16_t>) {
        v = s.ReadShort();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        v = s.ReadInt();
    } else if constexpr (std::is_same_v<T, int64_t>) {
        v = s.ReadLong();
    } else if constexpr (std::is_same_v<T, std::string>) {
        s.ReadText(v);
    } else if constexpr (IsVector<T>::value) {
        int count = s.ReadShort();
        if (count < 0) s.Underflow();
        size_t n = static_cast<size_t>(count);
        using E = typename T::value_type;
        if constexpr (std::is_same_v<E, int8_t> || std::is_same_v<E, uint8_t>) {
            // Bytes as they stand: one bounds check and one copy.
            s.checkUnderflow(count);
            v.resize(n);
            if (n) s.get(reinterpret_cast<uint8_t*>(v.data()), count);
        } else {
            // Every element takes at least one byte, so the frame bounds the size.
            v.reserve(static_cast<size_t>(std::min(count, s.getRemain())));
            if constexpr (std::is_arithmetic_v<E>) {
                v.clear();
                for (size_t i = 0; i < n; ++i) ReadField(s, v.emplace_back());
            } else {
                // Elements already there (a kept reply) are read over, so their
                // strings keep their storage.
                for (size_t i = 0; i < n; ++i) ReadField(s, i < v.size() ? v[i] : v.emplace_back());
                if (v.size() > n) v.erase(v.begin() + count, v.end());
            }
        }
    } else if constexpr (IsOptional<T>::value) {
        if (s.ReadSByte() != 1) {
            v.reset();
        } else {
            ReadRecord(s, v ? *v : v.emplace());
        }
    } else {
        static_assert(Record<T>, "not a wire type");
        ReadRecord(s, v);
    }
}

// True for a field type that keeps storage of its own (a string, a list,
// or an optional or record holding one).
template <class T>
constexpr bool OwnsStorage() {
    if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value) {
        return true;
    } else if constexpr (IsOptional<T>::value) {
        return OwnsStorage<typename T::value_type>();
    } else if constexpr (Record<T>) {
        return T::kOwnsStorage;
    } else {
        return false;
    }
}

// A reply read from the stream, owned by the caller. One whose fields keep
// storage is reused, storage and all, once its owner lets go; the others
// take a pool block.
template <class Reply>
DedudPexoDLL::ReplyPtr<Reply> ReadReply(DedudPexoDLL::OutStream& s) {
    if constexpr (Reply::kOwnsStorage) {
        return DedudPexoDLL::ReplyPtr<Reply>::Adopt(DedudPexoDLL::ReplyShelf<Reply>::Take(
            static_cast<size_t>(s.getRemain()), [&](Reply& reply) { ReadFields(s, reply); }));
    } else {
        return DedudPexoDLL::MakeReply<Reply>(s);
    }
}

}  // namespace netform

// Preprocessor for-each over up to 255 arguments.
#define NET_PARENS ()
#define NET_EXPAND(...) NET_EXPAND4(NET_EXPAND4(NET_EXPAND4(NET_EXPAND4(__VA_ARGS__))))
#define NET_EXPAND4(...) NET_EXPAND3(NET_EXPAND3(NET_EXPAND3(NET_EXPAND3(__VA_ARGS__))))
#define NET_EXPAND3(...) NET_EXPAND2(NET_EXPAND2(NET_EXPAND2(NET_EXPAND2(__VA_ARGS__))))
#define NET_EXPAND2(...) NET_EXPAND1(NET_EXPAND1(NET_EXPAND1(NET_EXPAND1(__VA_ARGS__))))
#define NET_EXPAND1(...) __VA_ARGS__
#define NET_FOR_EACH(macro, ...) __VA_OPT__(NET_EXPAND(NET_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define NET_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(NET_FOR_EACH_AGAIN NET_PARENS(macro, __VA_ARGS__))
#define NET_FOR_EACH_AGAIN() NET_FOR_EACH_HELPER

#define NET_FIELD_DECL(pair) NET_FIELD_DECL_ pair
#define NET_FIELD_DECL_(type, name) type name{};
#define NET_FIELD_VISIT(pair) NET_FIELD_VISIT_ pair
#define NET_FIELD_VISIT_(type, name) visit(name);
#define NET_FIELD_NAMED(pair) NET_FIELD_NAMED_ pair
#define NET_FIELD_NAMED_(type, name) visit(#name, name);
#define NET_FIELD_STORAGE(pair) NET_FIELD_STORAGE_ pair
#define NET_FIELD_STORAGE_(type, name) || ::netform::OwnsStorage<type>()

// Declares the fields in wire order and the visitor that derives the codec.
#define NET_FIELDS(...)                                                                      \
    NET_FOR_EACH(NET_FIELD_DECL, __VA_ARGS__)                                                \
    static constexpr bool kOwnsStorage = false NET_FOR_EACH(NET_FIELD_STORAGE, __VA_ARGS__); \
    template <class V>                                                                       \
    void VisitFields([[maybe_unused]] V&& visit) {                                           \
        NET_FOR_EACH(NET_FIELD_VISIT, __VA_ARGS__)                                           \
    }                                                                                        \
    template <class V>                                                                       \
    void VisitFields([[maybe_unused]] V&& visit) const {                                     \
        NET_FOR_EACH(NET_FIELD_VISIT, __VA_ARGS__)                                           \
    }                                                                                        \
    template <class V>                                                                       \
    void VisitNamedFields([[maybe_unused]] V&& visit) {                                      \
        NET_FOR_EACH(NET_FIELD_NAMED, __VA_ARGS__)                                           \
    }                                                                                        \
    template <class V>                                                                       \
    void VisitNamedFields([[maybe_unused]] V&& visit) const {                                \
        NET_FOR_EACH(NET_FIELD_NAMED, __VA_ARGS__)                                           \
    }

#define NET_RECORD(Name, ...)   \
    struct Name {               \
        NET_FIELDS(__VA_ARGS__) \
    };

#define NET_WRITE_PART_                                                                                    \
    void write(::DedudPexoDLL::InStream& stream) const override { ::netform::WriteFields(stream, *this); } \
    int16_t getProtocol() const override { return PROTOCOL; }

#define NET_READ_PART_(Name)                                                                   \
    Name() = default;                                                                          \
    explicit Name(::DedudPexoDLL::OutStream& stream) { ::netform::ReadFields(stream, *this); } \
    std::string_view ClassName() const override { return #Name; }

#define NET_REQUEST(Name, number, ...)              \
    struct Name : ::DedudPexoDLL::IWriteMessage {   \
        static constexpr int16_t PROTOCOL = number; \
        NET_FIELDS(__VA_ARGS__)                     \
        NET_WRITE_PART_                             \
    };

#define NET_REPLY(Name, number, ...)                \
    struct Name : ::DedudPexoDLL::IReadMessage {    \
        static constexpr int16_t PROTOCOL = number; \
        NET_FIELDS(__VA_ARGS__)                     \
        NET_READ_PART_(Name)                        \
    };

#define NET_MESSAGE(Name, number, ...)                                          \
    struct Name : ::DedudPexoDLL::IWriteMessage, ::DedudPexoDLL::IReadMessage { \
        static constexpr int16_t PROTOCOL = number;                             \
        NET_FIELDS(__VA_ARGS__)                                                 \
        NET_WRITE_PART_                                                         \
        NET_READ_PART_(Name)                                                    \
    };
