// Json to and from text and CBOR: the one place that includes the parser.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Cbor.h"
#include "engine/storage/Json.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

// Values are copied and freed recursively, so a hostile text must not nest deep enough to overflow the stack.
constexpr std::size_t DEEPEST_NESTING = 100;

// Builds the value straight from the parser's notices.
class Reader final : public nlohmann::json_sax<Document> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // A number above 9223372036854775807 does not fit the signed type and is kept as a double,
        // which may lose its last digits.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    // JSON text has no byte strings, but CBOR does. False stops the parser, and Decode then gives
    // nullopt.
    bool binary(binary_t&) override { return false; }
    bool key(std::string& text) override {
        // Held until the value arrives. A nested object may overwrite it, because that object was
        // already placed under its own key.
        name = std::move(text);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The parser's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // Leaves sax_parse as an exception, so Parse need not look at its result.
        throw JsonError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    // Stores a value in the innermost open container, or as the result when none is open, and
    // returns the stored one so that Open can go on filling it in place.
    Json& Place(Json value) {
        if (open.empty()) return result = std::move(value);
        return open.back()->IsArray() ? open.back()->Append(std::move(value))
                                      : open.back()->Set(name, std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // The hundredth level still opens; one more throws.
        if (open.size() == DEEPEST_NESTING) throw JsonError("nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    // The containers being filled, outermost first, as pointers into result. They stay valid
    // because a parent gains no element until the child inside it has closed.
    std::vector<Json*> open;
    std::string name;
};

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Tested before the general number, so that a large integer is not rounded by a trip through
    // double.
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;

    Document document = json.IsArray() ? Document::array() : Document::object();
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) document.push_back(ToDocument(item));
    } else {
        // ordered_json keeps the order of insertion, so members are written in the order that
        // AsObject yields them.
        for (const auto& [key, member] : json.AsObject()) document[key] = ToDocument(member);
    }
    return document;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Reader reader;
    Document::sax_parse(text, &reader);
    return std::move(reader.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // handler would throw instead.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::string Cbor::Encode(const Json& json) {
    std::string bytes;
    Document::to_cbor(ToDocument(json), bytes);
    return bytes;
}

std::optional<Json> Cbor::Decode(std::string_view bytes) {
    try {
        Reader reader;
        // Failure comes in two ways: false after a byte string, and JsonError for malformed input
        // or deep nesting. Both end as nullopt.
        if (!Document::sax_parse(bytes, &reader, Document::input_format_t::cbor)) return std::nullopt;
        return std::move(reader.result);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Engine
