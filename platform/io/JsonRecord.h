#pragma once

#include <simdjson.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// JSON text to plain C++ records, on simdjson's DOM parser.
//
// A record type declares its field table once, next to the type, in the same
// namespace (found by argument-dependent lookup):
//
//   struct LanguageInfo { int scene = 0; int page = 0; int index = 0; std::string language; };
//   PLAT_JSON_RECORD(LanguageInfo, scene, page, index, language)
//
// Keys equal the member names, case included. Where a key is not a valid
// member name, write the table by hand (constexpr lets the readers use its
// keys and members as constants):
//
//   constexpr auto JsonFieldsOf(const Row*) {
//       return plat::JsonFields(plat::Field("default", &Row::defaultValue), plat::Field("id", &Row::id));
//   }
//
// Member kinds: int32_t, int64_t, float, double, bool, std::string, another
// record, std::optional of any of these, and std::vector of any of these
// (std::optional<std::vector<...>> tells "no list" from an empty one).
// Absent keys and null values keep the member's default (0, false, empty,
// no list); unknown keys are ignored. Malformed text or a value of the wrong
// kind fails the whole read with an error naming the place, e.g.
// "Data[3].scene: expected int32, found string".

namespace plat {

template <class T, class M>
struct JsonField {
    std::string_view key;
    M T::*member;
};

template <class T, class M>
constexpr JsonField<T, M> Field(std::string_view key, M T::*member) {
    return {key, member};
}

template <class... F>
constexpr auto JsonFields(F... fields) {
    return std::make_tuple(fields...);
}

// The envelope of a table: {"Data": [rows]}. A missing "Data" gives no list.
template <class Row>
struct JsonEnvelope {
    std::optional<std::vector<Row>> Data;
};

template <class Row>
constexpr auto JsonFieldsOf(const JsonEnvelope<Row>*) {
    return JsonFields(Field("Data", &JsonEnvelope<Row>::Data));
}

namespace json_detail {

template <class T>
concept Record = requires(const T* p) {
    JsonFieldsOf(p);
};

// A field table the compiler can evaluate (the macro's): its keys and
// members become constants in the readers.
template <class T>
concept ConstantFields = requires {
    typename std::integral_constant<int, (JsonFieldsOf(static_cast<const T*>(nullptr)), 0)>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// An error travels up with the failing place; each level prefixes its own
// segment, so nothing is built while reading succeeds.
struct Failure {
    std::string where;
    std::string what;
};

const char* KindName(simdjson::dom::element_type type);
void Fail(Failure& f, const char* expected, simdjson::dom::element_type found);
void PrefixKey(Failure& f, std::string_view key);
void PrefixIndex(Failure& f, size_t index);
simdjson::dom::parser& ThreadParser();
std::string ParseError(simdjson::error_code code);

template <class T>
bool ReadValue(simdjson::dom::element e, T& out, Failure& f);

// Keys are short: word compares (overlapping at the end) beat a call to memcmp.
[[gnu::always_inline]] inline bool KeyEquals(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    auto word = [](const char* s, auto zero) {
        decltype(zero) w;
        std::memcpy(&w, s, sizeof w);
        return w;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 <= n; i += 8)
            if (word(p + i, uint64_t{}) != word(q + i, uint64_t{})) return false;
        return word(p + n - 8, uint64_t{}) == word(q + n - 8, uint64_t{});
    }
    if (n >= 4)
        return word(p, uint32_t{}) == word(q, uint32_t{}) && word(p + n - 4, uint32_t{}) == word(q + n - 4, uint32_t{});
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

template <Record T>
struct Table {
    using Fields = decltype(JsonFieldsOf(static_cast<const T*>(nullptr)));
    static constexpr size_t N = std::tuple_size_v<Fields>;

    static const Fields& fields() {
        if constexpr (ConstantFields<T>) {
            static constexpr Fields f = JsonFieldsOf(static_cast<const T*>(nullptr));
            return f;
        } else {
            static const Fields f = JsonFieldsOf(static_cast<const T*>(nullptr));
            return f;
        }
    }
    template <size_t... I>
    static std::array<std::string_view, N> MakeKeys(std::index_sequence<I...>) {
        return {std::get<I>(fields()).key...};
    }

    static const std::array<std::string_view, N>& keys() {
        static const std::array<std::string_view, N> table = MakeKeys(std::make_index_sequence<N>{});
        return table;
    }

    // Open addressing over the keys, at most half full; a slot holds the
    // field's index + 1, 0 when empty.
    static constexpr size_t kSlots = [] {
        size_t n = 8;
        while (n < 2 * N) n *= 2;
        return n;
    }();
    static size_t Slot(std::string_view key) {
        if (key.empty()) return 0;
        const auto front = static_cast<unsigned char>(key.front());
        const auto back = static_cast<unsigned char>(key.back());
        return (key.size() * 131 + front * 31 + back) & (kSlots - 1);
    }
    static const std::array<uint16_t, kSlots>& slots() {
        static const std::array<uint16_t, kSlots> table = [] {
            std::array<uint16_t, kSlots> t{};
            const auto& k = keys();
            for (size_t i = 0; i < N; ++i) {
                size_t at = Slot(k[i]);
                while (t[at] != 0) at = (at + 1) & (kSlots - 1);
                t[at] = static_cast<uint16_t>(i + 1);
            }
            return t;
        }();
        return table;
    }

    // The index of `key`, or N. Rows mostly list their keys in declaration
    // order: the field after the last match is tried first.
    [[gnu::always_inline]] static size_t Find(std::string_view key, size_t next) {
        const auto& k = keys();
        if (next < N && KeyEquals(k[next], key)) return next;
        const auto& t = slots();
        for (size_t at = Slot(key);; at = (at + 1) & (kSlots - 1)) {
            const size_t i = t[at];
            if (i == 0) return N;
            if (KeyEquals(k[i - 1], key)) return i - 1;
        }
    }

    // Reads `value` into field `hit`: one switch over the fields, each arm
    // the member's own reader inlined.
    template <size_t... I>
    static bool Dispatch(size_t hit, simdjson::dom::element value, T& out, Failure& f, std::index_sequence<I...>) {
        bool ok = true;
        (void)((hit == I ? (ok = ReadValue(value, out.*(std::get<I>(fields()).member), f), true) : false) || ...);
        return ok;
    }
};

template <Record T>
[[gnu::flatten]] bool ReadRecord(simdjson::dom::element e, T& out, Failure& f) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj) != simdjson::SUCCESS) {
        Fail(f, "object", e.type());
        return false;
    }
    using Tab = Table<T>;
    constexpr size_t n = Tab::N;
    auto it = obj.begin();
    const auto end = obj.end();
    std::string_view key;
    if (it != end) key = it.key();
    // Rows list their keys in declaration order, often with some left out:
    // walk the fields once, each compared with the current key and read with
    // its own reader. Stops at the end of the object or on an error.
    bool failed = false;
    size_t next = 0;
    auto step = [&]<size_t I>(std::integral_constant<size_t, I>) {
        if (!KeyEquals(std::get<I>(Tab::fields()).key, key)) return true;
        if (!ReadValue(it.value(), out.*(std::get<I>(Tab::fields()).member), f)) {
            PrefixKey(f, key);
            failed = true;
            return false;
        }
        next = I + 1;
        if (++it == end) return false;
        key = it.key();
        return true;
    };
    auto walk = [&]<size_t... I>(std::index_sequence<I...>) {
        (void)(step(std::integral_constant<size_t, I>{}) && ...);
    };
    if (it != end) walk(std::make_index_sequence<n>{});
    if (failed) return false;
    // What is left: keys out of order, repeated or unknown.
    for (; it != end; ++it) {
        key = it.key();
        const size_t hit = Tab::Find(key, next);
        if (hit == n) continue;
        next = hit + 1;
        if (!Tab::Dispatch(hit, it.value(), out, f, std::make_index_sequence<n>{})) {
            PrefixKey(f, key);
            return false;
        }
    }
    return true;
}

template <class T>
bool ReadValue(simdjson::dom::element e, T& out, Failure& f) {
    using simdjson::dom::element_type;
    const element_type type = e.type();
    if (type == element_type::NULL_VALUE) return true;  // as if absent
    if constexpr (IsOptional<T>::value) {
        out.emplace();
        return ReadValue(e, *out, f);
    } else if constexpr (IsVector<T>::value) {
        simdjson::dom::array arr;
        if (e.get_array().get(arr) != simdjson::SUCCESS) {
            Fail(f, "array", type);
            return false;
        }
        out.clear();
        out.reserve(arr.size());
        size_t index = 0;
        for (simdjson::dom::element item : arr) {
            if (!ReadValue(item, out.emplace_back(), f)) {
                PrefixIndex(f, index);
                return false;
            }
            ++index;
        }
        return true;
    } else if constexpr (Record<T>) {
        return ReadRecord(e, out, f);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (type != element_type::BOOL) {
            Fail(f, "bool", type);
            return false;
        }
        out = e.get_bool().value_unsafe();
        return true;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        int64_t v = 0;
        if (type != element_type::INT64 || e.get_int64().get(v) != simdjson::SUCCESS ||
            v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
            Fail(f, std::is_same_v<T, int32_t> ? "int32" : "int64", type);
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        double v = 0;
        if (type == element_type::DOUBLE) {
            v = e.get_double().value_unsafe();
        } else if (type == element_type::INT64) {
            v = static_cast<double>(e.get_int64().value_unsafe());
        } else if (type == element_type::UINT64) {
            v = static_cast<double>(e.get_uint64().value_unsafe());
        } else {
            Fail(f, std::is_same_v<T, float> ? "float" : "double", type);
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view s;
        if (e.get_string().get(s) != simdjson::SUCCESS) {
            Fail(f, "string", type);
            return false;
        }
        // New members are empty: appending skips the overlap handling of assign.
        if (out.empty())
            out.append(s.data(), s.size());
        else
            out.assign(s.data(), s.size());
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON reading for this member type");
    }
}

std::string Describe(const Failure& f);

template <class T>
bool ReadParsed(simdjson::simdjson_result<simdjson::dom::element> parsed, T& out, std::string* error) {
    simdjson::dom::element root;
    if (auto code = std::move(parsed).get(root); code != simdjson::SUCCESS) {
        out = T{};
        if (error) *error = ParseError(code);
        return false;
    }
    Failure failure;
    if (!ReadValue(root, out, failure)) {
        out = T{};
        if (error) *error = Describe(failure);
        return false;
    }
    return true;
}

}  // namespace json_detail

// Reads a whole JSON text into a record. On failure `out` is reset to its
// default and `error` (when given) says what and where.
template <class T>
bool ReadJson(std::string_view text, T& out, std::string* error = nullptr) {
    return json_detail::ReadParsed(json_detail::ThreadParser().parse(text.data(), text.size()), out, error);
}
// The same for a std::string; when its capacity leaves simdjson's padding
// (SIMDJSON_PADDING bytes) after the text, the text is parsed in place.
template <class T, class S>
requires std::same_as<S, std::string>
bool ReadJson(const S& text, T& out, std::string* error = nullptr) {
    return json_detail::ReadParsed(json_detail::ThreadParser().parse(text), out, error);
}

// A table {"Data": [rows]}: the rows, or no list when "Data" is absent.
template <class Row, class Text>
bool ReadJsonTable(const Text& text, std::optional<std::vector<Row>>& rows, std::string* error = nullptr) {
    JsonEnvelope<Row> envelope;
    bool ok = ReadJson(text, envelope, error);
    rows = std::move(envelope.Data);
    return ok;
}

// A table {"Data": [rows]} read row by row: a row that cannot be read is left
// out and reported to `badRow` with its index and the error (e.g.
// "scene: expected int32, found string"); the other rows stay. Fails as a
// whole only on malformed text or when "Data" is not an array.
template <class Row, class Text, class BadRow>
bool ReadJsonTableRows(const Text& text, std::optional<std::vector<Row>>& rows, BadRow&& badRow,
                       std::string* error = nullptr) {
    rows.reset();
    simdjson::dom::element root;
    auto& parser = json_detail::ThreadParser();
    auto parsed = [&] {
        if constexpr (std::same_as<Text, std::string>)
            return parser.parse(text);
        else
            return parser.parse(std::string_view(text).data(), std::string_view(text).size());
    }();
    if (auto code = std::move(parsed).get(root); code != simdjson::SUCCESS) {
        if (error) *error = json_detail::ParseError(code);
        return false;
    }
    simdjson::dom::object obj;
    if (root.get_object().get(obj) != simdjson::SUCCESS) {
        if (error) *error = std::string("expected object, found ") + json_detail::KindName(root.type());
        return false;
    }
    simdjson::dom::element data;
    bool found = false;
    for (auto kv : obj)
        if (kv.key == "Data") {
            data = kv.value;
            found = true;
            break;
        }
    if (!found || data.type() == simdjson::dom::element_type::NULL_VALUE) return true;
    simdjson::dom::array arr;
    if (data.get_array().get(arr) != simdjson::SUCCESS) {
        if (error) *error = std::string("Data: expected array, found ") + json_detail::KindName(data.type());
        return false;
    }
    rows.emplace();
    rows->reserve(arr.size());
    size_t index = 0;
    json_detail::Failure failure;
    // Each row is read in place; a bad one is taken off again.
    for (simdjson::dom::element item : arr) {
        if (!json_detail::ReadValue(item, rows->emplace_back(), failure)) {
            rows->pop_back();
            badRow(index, json_detail::Describe(failure));
        }
        ++index;
    }
    return true;
}

}  // namespace plat

#define PLAT_JSON_PARENS ()
#define PLAT_JSON_EXPAND(...) PLAT_JSON_EXPAND3(PLAT_JSON_EXPAND3(PLAT_JSON_EXPAND3(PLAT_JSON_EXPAND3(__VA_ARGS__))))
#define PLAT_JSON_EXPAND3(...) PLAT_JSON_EXPAND2(PLAT_JSON_EXPAND2(PLAT_JSON_EXPAND2(PLAT_JSON_EXPAND2(__VA_ARGS__))))
#define PLAT_JSON_EXPAND2(...) PLAT_JSON_EXPAND1(PLAT_JSON_EXPAND1(PLAT_JSON_EXPAND1(PLAT_JSON_EXPAND1(__VA_ARGS__))))
#define PLAT_JSON_EXPAND1(...) __VA_ARGS__
#define PLAT_JSON_FIELD_LIST(Type, ...) __VA_OPT__(PLAT_JSON_EXPAND(PLAT_JSON_FIELD_STEP(Type, __VA_ARGS__)))
#define PLAT_JSON_FIELD_STEP(Type, member, ...) \
    ::plat::Field(#member, &Type::member) __VA_OPT__(, PLAT_JSON_FIELD_AGAIN PLAT_JSON_PARENS(Type, __VA_ARGS__))
#define PLAT_JSON_FIELD_AGAIN() PLAT_JSON_FIELD_STEP

// Field table of a record whose JSON keys equal its member names. Place it in
// the namespace of the type.
#define PLAT_JSON_RECORD(Type, ...)                                         \
    [[maybe_unused]] constexpr auto JsonFieldsOf(const Type*) {             \
        return ::plat::JsonFields(PLAT_JSON_FIELD_LIST(Type, __VA_ARGS__)); \
    }
