#include "ads/game_settings.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/loader_json.h"

namespace lk {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// ---- Links ------------------------------------------------------------------

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The characters a URL may carry as they are (RFC 3986), with every '%'
// starting an escape. Anything else (spaces, quotes, angle brackets, control
// characters, non-ASCII) would have to be escaped first, and a link that
// needs it is more likely a mistake than a page.
bool urlCharsOk(const std::string& s, size_t from) {
    static const std::string kAllowed = "-._~:/?#[]@!$&'()*+,;=";
    for (size_t i = from; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '%') {
            if (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2])) return false;
            i += 2;
        } else if (!std::isalnum(static_cast<unsigned char>(c)) && kAllowed.find(c) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// "example.com" or "example.com:8443": letters, digits, dots and hyphens; no
// user name, so "https://trusted.example@elsewhere" cannot pass.
bool hostOk(const std::string& authority) {
    const auto colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    if (colon == std::string::npos) return true;
    const std::string port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const long n = std::stol(port);
    return n >= 1 && n <= 65535;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A local path as a file URL: every byte but letters, digits, "-._~" and "/"
// is escaped, so no path can change what the URL means.
std::string fileUrl(const fs::path& p) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : p.generic_string()) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// ---- Ad units ---------------------------------------------------------------

std::string checkUnit(const std::string& s) {
    if (s.empty()) return "an ad unit may not be empty";
    if (s.size() > 200) return "an ad unit is at most 200 characters";
    for (unsigned char c : s)
        if (c <= 0x20 || c >= 0x7f) return "an ad unit is printable ASCII without spaces";
    return {};
}

// ---- The settings table -------------------------------------------------------

struct Slot {
    std::string group, key;  // "store", "game1"
    bool link;
    std::string* value;
};

std::vector<Slot> slotsOf(GameSettings& s) {
    std::vector<Slot> slots = {
        {"adUnits", "banner", false, &s.bannerUnit},
        {"adUnits", "interstitial", false, &s.interstitialUnit},
        {"adUnits", "rewarded", false, &s.rewardedUnit},
    };
    for (int i = 0; i < kWalkthroughBands; ++i)
        slots.push_back({"walkthrough", "band" + std::to_string(i + 1), true, &s.walkthroughLinks[i]});
    for (int i = 0; i < kStoreLinkCount; ++i) slots.push_back({"store", kStoreLinkKeys[i], true, &s.storeLinks[i]});
    return slots;
}

}  // namespace

std::string checkLink(const std::string& text, const fs::path& base, std::string& url) {
    if (text.empty()) {
        url.clear();
        return {};
    }
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return "a link may not hold control characters";
    // A scheme is letters (and + - .) before the first ':' that comes before any '/'.
    const auto colon = text.find(':');
    const auto slash = text.find('/');
    const bool hasScheme = colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash) &&
                           std::isalpha(static_cast<unsigned char>(text[0]));
    if (!hasScheme) {
        // A plain path: a page beside the settings file that names it.
        const fs::path p(text);
        url = fileUrl((p.is_absolute() ? p : fs::absolute(base / p)).lexically_normal());
        return {};
    }
    const std::string scheme = lower(text.substr(0, colon));
    const std::string rest = text.substr(colon + 1);
    if (scheme == "https") {
        if (rest.rfind("//", 0) != 0) return "an https link starts 'https://'";
        const auto end = rest.find_first_of("/?#", 2);
        if (!hostOk(rest.substr(2, end == std::string::npos ? std::string::npos : end - 2)))
            return "'" + clipQuoted(text) + "' has no usable host name";
        if (!urlCharsOk(rest, 2)) return "'" + clipQuoted(text) + "' has characters a link cannot hold unescaped";
        url = "https:" + rest;
        return {};
    }
    if (scheme == "file") {
        if (rest.rfind("///", 0) != 0) return "a file link names a local file: 'file:///path'";
        if (!urlCharsOk(rest, 3)) return "'" + clipQuoted(text) + "' has characters a link cannot hold unescaped";
        url = "file:" + rest;
        return {};
    }
    return "only https and file links are opened, not '" + clipQuoted(scheme) + ":'";
}

namespace {

// Why a group of a settings file is not read; "" when it is.
std::string groupFault(const std::string& group, const Json& entries) {
    if (group != "adUnits" && group != "walkthrough" && group != "store") return "unknown setting";
    if (!entries.is_object()) return "must be an object of named settings";
    return {};
}

// Takes one setting of a group into its slot, or says why it cannot; a
// refused setting leaves its slot as it was.
std::string takeSetting(std::vector<Slot>& slots, const std::string& group, const std::string& key, const Json& value,
                        const fs::path& base) {
    Slot* slot = nullptr;
    for (auto& s : slots)
        if (s.group == group && s.key == key) slot = &s;
    if (!slot) return "unknown setting";
    if (!value.is_string()) return "must be text in double quotes";
    const std::string raw = value.get<std::string>();
    std::string checked = raw;
    if (std::string wrong = slot->link ? checkLink(raw, base, checked) : checkUnit(raw); !wrong.empty()) return wrong;
    *slot->value = checked;
    return {};
}

}  // namespace

bool applySettingsFile(const fs::path& file, GameSettings& settings, const SettingsWarn& warn) {
    // A fault that many entries share (200,000 unknown keys, say) is one line
    // with a count rather than a line each: the first few are listed in full.
    constexpr size_t kListedAlike = 3;
    std::vector<std::pair<std::string, std::vector<std::string>>> alike;  // what -> where, in order met
    const auto report = [&](const std::string& where, const std::string& what) {
        auto it = std::find_if(alike.begin(), alike.end(), [&](const auto& a) { return a.first == what; });
        if (it == alike.end()) it = alike.insert(alike.end(), {what, {}});
        it->second.push_back(clipQuoted(where));
    };
    const auto flush = [&] {
        if (!warn) return;
        for (const auto& [what, wheres] : alike) {
            if (wheres.size() <= kListedAlike) {
                for (const auto& where : wheres)
                    warn(file.string() + ": " + (where.empty() ? "" : where + ": ") + what);
                continue;
            }
            std::string some;
            for (size_t i = 0; i < kListedAlike; ++i) some += (i ? ", " : "") + wheres[i];
            warn(file.string() + ": " + std::to_string(wheres.size()) + " settings: " + what + " (" + some + ", ...)");
        }
    };
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Json doc;
    std::string why;
    if (readJsonFile(file, doc, why) != JsonFileStatus::Ok) {
        report("", why + "; its settings are ignored");
        flush();
        return true;
    }
    if (!doc.is_object()) {
        report("", "must hold one JSON object; its settings are ignored");
        flush();
        return true;
    }

    const fs::path base = file.parent_path();
    std::vector<Slot> slots = slotsOf(settings);
    for (const auto& [group, entries] : doc.items()) {
        if (const std::string fault = groupFault(group, entries); !fault.empty()) {
            report(group, fault + "; ignored");
            continue;
        }
        for (const auto& [key, value] : entries.items())
            if (const std::string fault = takeSetting(slots, group, key, value, base); !fault.empty())
                report(group + "." + key, fault + "; ignored");
    }
    flush();
    return true;
}

GameSettings loadGameSettings(const fs::path& assetsDir, const fs::path& dataDir, const SettingsWarn& warn) {
    GameSettings settings;
    const fs::path defaults = assetsDir / kSettingsFile;
    if (!applySettingsFile(defaults, settings, warn) && warn)
        warn(defaults.string() + ": missing; no ad units, walkthrough or store links are set");
    if (!dataDir.empty()) applySettingsFile(dataDir / kSettingsFile, settings, warn);
    return settings;
}

}  // namespace lk
