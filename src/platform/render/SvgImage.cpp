/*
 * Prepares an SVG document so that it can be drawn at any pixel size, whole or in part. Parse cuts
 * the sizing attributes out of the root tag and keeps the text as a head, which ends inside that
 * open tag, and a tail that continues it. There are two such pairs, one for whole pictures and one
 * for regions. Rasterise and RasteriseRegion write fresh attributes between head and tail and pass
 * the result to RasteriseDocument, which returns an RGBA32 surface for the caller to free, or null
 * after logging the error.
 */
#include "platform/render/SvgImage.hpp"

#include "platform/compat/Cxx20.hpp"
#include "platform/log/Log.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

// The offsets and views refer to the text given to ReadAttributes, which must outlive them.
struct Attribute {
    std::size_t begin, end;  // the whole `name="value"` text, for removal
    std::string_view name, value;
};

// The cast matters: isspace is undefined for negative values, which bytes of UTF-8 text can be
// where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// The offset of the root element's "<svg", skipping the prolog, comments and doctype.
std::size_t FindRoot(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = text.find("-->", at);
            // A comment that is never closed hides the rest of the text, so there is no root.
            if (at == std::string_view::npos) return at;
            continue;
        }
        // The character after the name is checked so that a longer name that merely begins with
        // svg does not match.
        if (text.compare(at, 4, "<svg") == 0 && at + 4 < text.size() && (IsSpace(text[at + 4]) || text[at + 4] == '>'))
            return at;
        ++at;
    }
    return at;
}

/// The attributes of the start tag beginning at `at` ("<svg ..."); false when the tag is malformed.
bool ReadAttributes(std::string_view text, std::size_t at, std::vector<Attribute>& out) {
    // The caller guarantees that "<svg" stands at this offset. Values are skipped from quote to
    // quote, so a '>' inside one does not end the tag.
    std::size_t i = at + 4;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) return false;
        if (text[i] == '>' || text.compare(i, 2, "/>") == 0) return true;
        const std::size_t nameBegin = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
        const std::string_view name = text.substr(nameBegin, i - nameBegin);
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (name.empty() || i >= text.size() || text[i] != '=') return false;
        ++i;
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        const std::size_t valueEnd = text.find(quote, i);
        if (valueEnd == std::string_view::npos) return false;
        // For <svg width="10"> this stores begin 5 and end 15, just past the closing quote, with
        // the value 10.
        out.push_back({nameBegin, valueEnd + 1, name, text.substr(i, valueEnd - i)});
        i = valueEnd + 1;
    }
    return false;
}

/// A length in pixels ("120", "120px"); nothing for other units or no number.
std::optional<float> Length(std::string_view v) {
    while (!v.empty() && IsSpace(v.front())) v.remove_prefix(1);
    float n = 0;
    auto [end, ec] = cxx::from_chars(v.data(), v.data() + v.size(), n);
    // Written as !(n > 0) so that NaN is refused along with zero and negative lengths.
    if (ec != std::errc() || !(n > 0)) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(v.data() + v.size() - end));
    while (!unit.empty() && IsSpace(unit.back())) unit.remove_suffix(1);
    // "100%" and "10mm" stop here, which lets Parse fall back to the viewBox.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return n;
}

/// The viewBox's four numbers; nothing when it does not hold four numbers or its width or
/// height is not above zero.
std::optional<std::array<float, 4>> ViewBox(std::string_view v) {
    std::array<float, 4> n{};
    // strtof needs a terminated string, which a view does not promise, and it skips spaces but not
    // commas. "0,0,64 32" thus reads as 0, 0, 64, 32: left, top, width, height.
    std::string s(v);
    for (char& c : s)
        if (c == ',') c = ' ';
    const char* p = s.c_str();
    for (float& x : n) {
        char* end = nullptr;
        x = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
    }
    if (!(n[2] > 0) || !(n[3] > 0)) return std::nullopt;
    return n;
}

/// Shortest text that reads back as the same float.
std::string Number(float v) {
    char buffer[32];
    const auto [end, ec] = cxx::to_chars(buffer, buffer + sizeof buffer, v);
    // The fallback writes six decimals only, so a value such as 0.0000001 would turn into zero
    // there.
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

}  // namespace

std::optional<SvgImage> SvgImage::Parse(std::string_view text, std::string_view origin) {
    const std::size_t root = FindRoot(text);
    std::vector<Attribute> attributes;
    if (root == std::string_view::npos || !ReadAttributes(text, root, attributes)) {
        Log::Error(std::string(origin) + ": no readable <svg> root element");
        return std::nullopt;
    }
    std::optional<float> width, height;
    std::optional<std::array<float, 4>> viewBox;
    for (const Attribute& a : attributes) {
        if (a.name == "width") width = Length(a.value);
        if (a.name == "height") height = Length(a.value);
        if (a.name == "viewBox") viewBox = ViewBox(a.value);
    }
    SvgImage image;
    image.origin_ = origin;
    // Both lengths are needed; one alone is ignored in favour of the viewBox. With width and
    // height of "100%" and a viewBox of "0 0 64 32", the natural size is 64 x 32.
    if (width && height) {
        image.natural_ = {*width, *height};
    } else if (viewBox) {
        image.natural_ = {(*viewBox)[2], (*viewBox)[3]};
    } else {
        Log::Error(std::string(origin) + ": the <svg> element has neither a width and height in pixels nor a viewBox");
        return std::nullopt;
    }
    // Rebuild the root tag without its size attributes; without a viewBox the document's own
    // size becomes one, so the picture scales with the size asked for.
    std::string head(text.substr(0, root + 4)), regionHead = head;
    std::size_t copied = root + 4, regionCopied = root + 4;
    for (const Attribute& a : attributes) {
        const bool size = a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio";
        if (size) {
            // Copies what lies between the last removed attribute and this one. <svg width="10"
            // id="a" height="20"> leaves a head with only the id, and a tail that starts at the
            // '>'. This relies on the attributes being in text order.
            head.append(text.substr(copied, a.begin - copied));
            copied = a.end;
        }
        // The region pair also loses a viewBox that was read, because RasteriseRegion writes its
        // own and XML forbids the same attribute twice. The other pair keeps it, as Rasterise adds
        // none.
        if (size || (a.name == "viewBox" && viewBox)) {
            regionHead.append(text.substr(regionCopied, a.begin - regionCopied));
            regionCopied = a.end;
        }
    }
    if (!viewBox)
        head += " viewBox=\"0 0 " + std::to_string(image.natural_.x) + " " + std::to_string(image.natural_.y) + "\"";
    if (viewBox)
        std::copy(viewBox->begin(), viewBox->end(), image.viewBox_);
    else
        image.viewBox_[2] = image.natural_.x, image.viewBox_[3] = image.natural_.y;
    image.head_ = std::move(head);
    image.regionHead_ = std::move(regionHead);
    image.tail_ = std::string(text.substr(copied));
    image.regionTail_ = std::string(text.substr(regionCopied));
    return image;
}

SDL_Surface* SvgImage::Rasterise(int width, int height) const {
    if (width < 1 || height < 1) {
        Log::Error(origin_ + ": cannot draw at " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
        return nullptr;
    }
    std::string doc;
    doc.reserve(head_.size() + tail_.size() + 64);
    doc += head_;
    // With "none" the picture is stretched to fill the size asked for, instead of keeping its
    // proportions and leaving empty margins.
    doc += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
    doc += tail_;
    return RasteriseDocument(doc, width, height);
}

SDL_Surface* SvgImage::RasteriseRegion(int width, int height, const SDL_Rect& part) const {
    if (width < 1 || height < 1 || part.w < 1 || part.h < 1) {
        Log::Error(origin_ + ": cannot draw a part " + std::to_string(part.w) + "x" + std::to_string(part.h) + " of " +
                   std::to_string(width) + "x" + std::to_string(height) + " pixels");
        return nullptr;
    }
    // The part's own view box: the same document units per pixel as the whole picture's.
    const double unitsX = static_cast<double>(viewBox_[2]) / width, unitsY = static_cast<double>(viewBox_[3]) / height;
    // A document 2000 units wide drawn 1000 pixels wide has 2 units per pixel, so a part at x 512
    // and 488 wide gets a box from 1024, 976 wide. Working in double keeps the rounding small
    // until this last step.
    const float box[4] = {static_cast<float>(viewBox_[0] + part.x * unitsX), static_cast<float>(viewBox_[1] + part.y * unitsY),
                          static_cast<float>(part.w * unitsX), static_cast<float>(part.h * unitsY)};
    std::string doc;
    doc.reserve(regionHead_.size() + regionTail_.size() + 128);
    doc += regionHead_;
    doc += " viewBox=\"" + Number(box[0]) + " " + Number(box[1]) + " " + Number(box[2]) + " " + Number(box[3]) + "\"";
    doc += " width=\"" + std::to_string(part.w) + "\" height=\"" + std::to_string(part.h) + "\" preserveAspectRatio=\"none\"";
    doc += regionTail_;
    return RasteriseDocument(doc, part.w, part.h);
}

SDL_Surface* SvgImage::RasteriseDocument(const std::string& doc, int width, int height) const {
    // The stream reads straight from doc without a copy, so doc must stay unchanged until the
    // stream is closed. The loader leaves closing it to the caller.
    SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        Log::Error(origin_ + ": the SVG reader failed (" + SDL_GetError() + ")");
        return nullptr;
    }
    // One format for all results lets the texture code upload them without converting again. When
    // a converted copy is made, the raw surface is freed here; otherwise it is itself the result.
    SDL_Surface* out = raw->format->format == SDL_PIXELFORMAT_RGBA32 ? raw : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    if (out != raw) SDL_FreeSurface(raw);
    if (!out) Log::Error(origin_ + ": cannot convert the picture (" + SDL_GetError() + ")");
    return out;
}

}  // namespace host
