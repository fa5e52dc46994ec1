// The one JSON reader behind every file the game takes from outside. It
// parses through nlohmann's SAX interface with a depth count in front of the
// ordinary tree builder, so a file of 100,000 nested lists is refused at
// level 65 instead of being built and then recursed on.
#include "runtime/loader_json.h"

#include "runtime/file_reader.h"

namespace lk {

namespace {

using Json = nlohmann::json;

// The tree builder, with the depth of open lists and objects counted.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Json& root) : dom_(root, /*allow_exceptions=*/true) {}
    bool tooDeep() const { return tooDeep_; }

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return enter() && dom_.start_object(n); }
    bool key(Json::string_t& k) { return dom_.key(k); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return enter() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t pos, const std::string& token, const Exception& ex) {
        return dom_.parse_error(pos, token, ex);  // throws ex
    }

private:
    bool enter() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep_ = true;
        return false;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// nlohmann's what() is "[json.exception.parse_error.101] parse error at line
// 4, column 3: syntax error ... last read: '...'"; the message keeps what
// follows "at " (or the bracketed name) and has its quoted input cut.
std::string describe(const Json::exception& e) {
    std::string msg = e.what();
    if (const auto at = msg.find(" at line "); at != std::string::npos) msg = msg.substr(at + 4);
    else if (const auto close = msg.find("] "); msg.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        msg = msg.substr(close + 2);
    return clipQuoted(msg);
}

}  // namespace

std::string clipQuoted(std::string_view text) {
    const bool cut = text.size() > kMaxQuotedChars;
    std::string out(text.substr(0, cut ? kMaxQuotedChars : text.size()));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (cut) out += "...";
    return out;
}

bool parseJsonText(std::string_view text, Json& out, std::string& fault) {
    out = Json();
    try {
        DepthLimitedBuilder builder(out);
        const bool done = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json,
                                          /*strict=*/true, /*ignore_comments=*/true);
        if (builder.tooDeep()) {
            out = Json();
            fault = "nested too deep (more than " + std::to_string(kMaxJsonDepth) + " levels of lists and objects)";
            return false;
        }
        if (!done) {
            out = Json();
            fault = "could not be parsed";
            return false;
        }
        return true;
    } catch (const Json::exception& e) {
        out = Json();
        fault = describe(e);
    } catch (const std::exception& e) {  // std::bad_alloc on a file that still fits the bound
        out = Json();
        fault = std::string("could not be read: ") + e.what();
    }
    return false;
}

JsonFileStatus readJsonFile(const std::filesystem::path& path, Json& out, std::string& fault, std::size_t maxBytes) {
    std::string content;
    switch (readFileCapped(path, content, maxBytes, fault)) {
    case FileReadStatus::Ok: break;
    case FileReadStatus::Missing: return JsonFileStatus::Missing;
    case FileReadStatus::TooBig: fault += "; not read"; return JsonFileStatus::TooBig;
    case FileReadStatus::NotAFile:
    case FileReadStatus::Unreadable: return JsonFileStatus::Unreadable;
    }
    return parseJsonText(content, out, fault) ? JsonFileStatus::Ok : JsonFileStatus::Malformed;
}

}  // namespace lk
