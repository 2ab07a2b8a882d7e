/*
 * Parses a picture once with expat, stops at the first thing its rules forbid, and estimates the
 * cost of drawing it. Start matches a tag with its rule, reads the attributes into a Frame that
 * begins with the parent's Style, and traces a shape into an outline for the cost. The root must
 * come first, as its size and view box set the matrix that the others inherit and create the cost
 * object. Handlers throw ContentError, Forward records its text and line, and Read throws the
 * final error with the source's name. The cost limits are checked last.
 */
#include "engine/render/svg/SvgCheck.h"

#include <expat.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/render/svg/SvgCost.h"

namespace engine {
namespace {

// The shipped art stays far within these: its richest picture has 600 elements, nested 10 deep, with 2300 lines and
// curves, and is estimated at a quarter of the time below, which is ten times what the slowest takes.
constexpr int kMostElements = 4096;
// The svg element counts too: a 32nd level is accepted and a 33rd fails.
constexpr int kMostDepth = 32;
// Summed over all shapes of the picture, also those with neither fill nor stroke.
constexpr int kMostSegments = 32768;
// Half a second.
constexpr double kMostNanoseconds = 500e6;
/// Each takes 32 bytes while its fill or stroke is drawn.
constexpr double kMostEdges = 250'000.0;
/// Of one row, by the edges of one fill or stroke. Keeping the edges of a row in order takes time that grows with the
/// square of their number where many cross each other, which the estimate of the time leaves out.
constexpr double kMostCrossings = 2000.0;
/// The loader keeps this many characters of an id.
constexpr size_t kLongestId = 63;
/// The loader reads no more dashes than this.
constexpr size_t kMostDashes = 8;
/// The loader draws no stroke that is thinner, in raster pixels.
constexpr double kThinnestStroke = 0.01;
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

// The shapes stand last, from Path on, because IsShape compares by order. A new element that is no
// shape belongs before Path.
enum class Element {
    Svg,
    Group,
    Defs,
    LinearGradient,
    RadialGradient,
    Stop,
    Path,
    Rect,
    Circle,
    Ellipse,
    Line,
    Polyline,
    Polygon
};

// What one element may and must carry. Both lists begin and end with a space, which Lists needs to
// match whole words and Start needs to walk through the required ones.
struct ElementRule {
    std::string_view name;
    Element element;
    std::string_view attributes;  // beside the style attributes, if it takes them
    std::string_view required;
    bool styled;
};

// Serves twice: as attributes of the elements marked styled, and as the names allowed in their
// style attribute.
constexpr std::string_view kStyleAttributes =
    " fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit"
    " stroke-dasharray stroke-dashoffset opacity ";
constexpr std::string_view kStopStyleAttributes = " stop-color stop-opacity ";

// Names match exactly, case included. A required attribute must be given as an attribute of its
// own; its value is judged separately, in ReadAttribute.
constexpr ElementRule kElementRules[] = {
    {"svg", Element::Svg, " xmlns width height viewBox ", " width height ", false},
    {"g", Element::Group, " id transform style ", "", true},
    {"defs", Element::Defs, " id ", "", false},
    {"linearGradient", Element::LinearGradient, " id gradientUnits x1 y1 x2 y2 ", " id gradientUnits ", false},
    {"radialGradient", Element::RadialGradient, " id gradientUnits cx cy r fx fy ", " id gradientUnits ", false},
    {"stop", Element::Stop, " offset stop-color stop-opacity style ", " offset ", false},
    {"path", Element::Path, " id transform style d ", " d ", true},
    {"rect", Element::Rect, " id transform style x y width height rx ry ", " width height ", true},
    {"circle", Element::Circle, " id transform style cx cy r ", " r ", true},
    {"ellipse", Element::Ellipse, " id transform style cx cy rx ry ", " rx ry ", true},
    {"line", Element::Line, " id transform style x1 y1 x2 y2 ", "", true},
    {"polyline", Element::Polyline, " id transform style points ", " points ", true},
    {"polygon", Element::Polygon, " id transform style points ", " points ", true},
};

/// Whether `words`, which begins and ends with a space, has `word` among them.
bool Lists(std::string_view words, std::string_view word) {
    if (word.empty()) return false;
    // A hit inside a longer word is passed over and the search goes on. Looking for opacity first
    // finds the end of fill-opacity, where a hyphen stands before it, and later the word itself.
    for (size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const size_t end = at + word.size();
        if (at > 0 && words[at - 1] == ' ' && end < words.size() && words[end] == ' ') return true;
    }
    return false;
}

bool IsShape(Element element) {
    return element >= Element::Path;
}

bool IsGradient(Element element) {
    return element == Element::LinearGradient || element == Element::RadialGradient;
}

// Since shapes and stops hold nothing, a shape's attributes are finished with before the next
// element starts. Gradients are accepted in defs alone, and a nested svg nowhere.
bool MayHold(Element parent, Element child) {
    switch (parent) {
        case Element::Svg:
        case Element::Group:
            return child == Element::Group || child == Element::Defs || IsShape(child);
        // What else a defs element holds is drawn only where a use element shows it, which the loader skips.
        case Element::Defs:
            return IsGradient(child);
        case Element::LinearGradient:
        case Element::RadialGradient:
            return child == Element::Stop;
        default:
            return false;
    }
}

// Gives a view into the same characters, not a copy, so it lasts no longer than they do. Text of
// blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

/// What a group hands down to what it holds.
struct Style {
    // From the element's own units to raster pixels, with the transforms of all its ancestors
    // already multiplied in.
    SvgMatrix toRaster;
    bool filled = true;
    bool stroked = false;
    double strokeWidth = 1.0;  // in the element's own units, as are the dashes
    SvgStroke::Join join = SvgStroke::Join::Miter;
    SvgStroke::Cap cap = SvgStroke::Cap::Butt;
    double miterLimit = 4.0;
    // Dashes and gaps in turn, as written; empty for a solid line. An odd list is kept odd here
    // and doubled in StrokeOf.
    std::vector<double> dashes;
};

// An element whose end tag has not come yet. The rule points into kElementRules, which outlives
// the reader.
struct Frame {
    const ElementRule* rule = nullptr;
    Style style;
    // Counted for gradients only, by End of each stop.
    int stops = 0;
    std::string id;
};

/// One pass over a picture, driven by the XML parser.
class PictureReader {
public:
    // Keeps a reference to the source's name, so the string must outlive the reader.
    PictureReader(float resolution, const std::string& source) : _resolution(resolution), _source(source) {}

    // To be called once for each reader: the counts, ids and open elements of a pass are not
    // reset.
    Vec2 Read(std::string_view text);

private:
    struct ParserDeleter {
        void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
    };

    // Makes a plain function of the kind expat calls out of a member function. The reader arrives
    // as the user data that Read sets; the argument types are spelled out there so that the
    // pointer has the handler's exact type.
    template <auto Method, class... Arguments>
    static void Forward(void* reader, Arguments... arguments);

    void Start(const XML_Char* name, const XML_Char** attributes);
    void End(const XML_Char* name);
    void Text(const XML_Char* text, int length);
    void Comment(const XML_Char* text);
    void Instruction(const XML_Char* target, const XML_Char* data);
    void CharacterData();
    void DocumentType(const XML_Char* name, const XML_Char* system, const XML_Char* publicId, int internal);

    void ReadAttribute(Frame& frame, std::string_view name, std::string_view value);
    void ReadStyle(Frame& frame, std::string_view declarations);
    void ReadRootSize(Style& style);
    bool ReadPaint(std::string_view value, bool gradients) const;
    void Draw(const Frame& frame);
    void Trace(Element element, SvgOutline& outline) const;
    SvgStroke StrokeOf(const Style& style) const;
    double Geometry(std::string_view name, double otherwise = 0.0) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    float _resolution;
    const std::string& _source;
    // Borrowed from the owner inside Read, and so valid only until Read returns.
    XML_Parser _parser = nullptr;
    // The first failure of a handler. While it is empty no handler has failed; once set, Forward
    // ignores further calls.
    std::string _problem;
    size_t _problemLine = 0;

    // From the root to the innermost open element.
    std::vector<Frame> _frames;
    int _elements = 0;
    std::set<std::string, std::less<>> _ids;
    // Gradients whose end tag has been read. The transparent comparison lets ReadPaint look up a
    // string_view without making a string.
    std::set<std::string, std::less<>> _gradients;
    // The root's measures, in SVG pixels.
    Vec2 _size{0.0f};
    // Stays empty without a viewBox attribute; coordinates are then SVG pixels.
    std::optional<std::array<double, 4>> _viewBox;
    SvgPoint _rasterSize{1.0};
    // Empty until ReadRootSize has run. Draw and the end of Read use it unchecked, relying on the
    // root being an svg element.
    std::optional<SvgCost> _cost;
    int _segments = 0;

    // The shape being read, by attribute.
    std::map<std::string, double, std::less<>> _geometry;
    // The text of d or points, kept until Trace, when the other attributes, transform among them,
    // have been read.
    std::string _outlineText;
};

template <auto Method, class... Arguments>
void PictureReader::Forward(void* data, Arguments... arguments) {
    auto& reader = *static_cast<PictureReader*>(data);
    // Expat may still make some calls after it is told to stop, such as the end of an empty
    // element whose start failed. End would then pop a frame that Start never pushed.
    if (!reader._problem.empty()) return;
    // Nothing may be thrown through the parser, which is C.
    try {
        (reader.*Method)(arguments...);
    } catch (const std::exception& error) {
        reader._problem = error.what();
        // Taken now, while the parser still stands at the event that failed.
        reader._problemLine = XML_GetCurrentLineNumber(reader._parser);
        // XML_FALSE makes the stop final, so XML_Parse returns an error, which Read tells from
        // broken XML by the recorded problem.
        XML_StopParser(reader._parser, XML_FALSE);
    }
}

Vec2 PictureReader::Read(std::string_view text) {
    // This parser does not resolve namespaces: xmlns comes as an ordinary attribute, and a
    // prefixed name such as svg:rect matches no rule. The encoding given here overrides the one in
    // the file's XML declaration.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate("UTF-8"));
    _parser = parser.get();
    XML_SetUserData(_parser, this);
    XML_SetElementHandler(_parser, &Forward<&PictureReader::Start, const XML_Char*, const XML_Char**>,
                          &Forward<&PictureReader::End, const XML_Char*>);
    XML_SetCharacterDataHandler(_parser, &Forward<&PictureReader::Text, const XML_Char*, int>);
    XML_SetCommentHandler(_parser, &Forward<&PictureReader::Comment, const XML_Char*>);
    XML_SetProcessingInstructionHandler(_parser,
                                        &Forward<&PictureReader::Instruction, const XML_Char*, const XML_Char*>);
    XML_SetStartCdataSectionHandler(_parser, &Forward<&PictureReader::CharacterData>);
    XML_SetStartDoctypeDeclHandler(
        _parser, &Forward<&PictureReader::DocumentType, const XML_Char*, const XML_Char*, const XML_Char*, int>);

    // The whole text goes in as one final piece, so an element left open at the end is an error,
    // as is an empty file. The cast to int holds because Run has limited the size.
    if (XML_Parse(_parser, text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
        // With no recorded problem the parser itself gave up; its message and current line are
        // used.
        if (_problem.empty()) {
            throw ContentError(fmt::format("{}:{}: the XML is broken: {}", _source, XML_GetCurrentLineNumber(_parser),
                                           XML_ErrorString(XML_GetErrorCode(_parser))));
        }
        throw ContentError(fmt::format("{}:{}: {}", _source, _problemLine, _problem));
    }
    // The parser has turned them into characters by now, which the loader would not have done.
    if (const size_t at = text.find('&'); at != std::string_view::npos) {
        // Counts the line breaks before the character, plus one as lines start at 1. The search
        // covers the raw text, so an ampersand inside a comment is refused as well.
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        throw ContentError(fmt::format("{}:{}: the loader reads no references such as &amp;", _source, line));
    }
    // The cost exists by now: XML that parsed has a root, and Start lets only an svg element be
    // one. These errors name no line, since the cost belongs to the picture and not to one tag.
    if (_cost->MostEdges() > kMostEdges) {
        throw ContentError(
            fmt::format("{}: a fill or stroke of the picture has too many edges to draw ({:.0f}, at most "
                        "{:.0f}); draw it with fewer or smaller curves",
                        _source, _cost->MostEdges(), kMostEdges));
    }
    if (_cost->MostCrossings() > kMostCrossings) {
        throw ContentError(
            fmt::format("{}: too many edges of a fill or stroke cross one row ({:.0f}, at most {:.0f}); "
                        "draw it as several shapes",
                        _source, _cost->MostCrossings(), kMostCrossings));
    }
    if (_cost->Nanoseconds() > kMostNanoseconds) {
        throw ContentError(
            fmt::format("{}: the picture would take too long to draw (about {:.2f} s, at most {:.2f} s); "
                        "draw it with fewer or smaller shapes, or at a lower resolution",
                        _source, _cost->Nanoseconds() / 1e9, kMostNanoseconds / 1e9));
    }
    return _size;
}

// Runs the checks from cheap to costly: known name, place, counts, attributes, then the drawing.
// The frame is pushed last, so until then the top of the stack is the parent.
void PictureReader::Start(const XML_Char* name, const XML_Char** attributes) {
    const std::string_view element = name;
    const auto* rule = std::ranges::find(kElementRules, element, &ElementRule::name);
    if (rule == std::end(kElementRules)) Fail(fmt::format("the loader does not draw <{}>", element));
    if (_frames.empty() && rule->element != Element::Svg) Fail("the picture must be an <svg> element");
    if (!_frames.empty() && !MayHold(_frames.back().rule->element, rule->element)) {
        Fail(fmt::format("<{}> may not stand in <{}>", element, _frames.back().rule->name));
    }
    // The 4096th element passes and the next one fails.
    if (++_elements > kMostElements) Fail(fmt::format("the picture has more than {} elements", kMostElements));
    if (std::ssize(_frames) >= kMostDepth) Fail(fmt::format("elements are nested more than {} deep", kMostDepth));

    // A copy, so what this element changes reaches its children but not its siblings.
    Frame frame{rule, _frames.empty() ? Style() : _frames.back().style};
    // Measures belong to one element and are not inherited. Left uncleared, the rx of one rect
    // would round the next.
    _geometry.clear();
    _outlineText.clear();
    std::vector<std::string_view> given;
    for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
        const std::string_view key = attribute[0], value = attribute[1];
        given.push_back(key);
        try {
            // Checked before the value is looked at, so ReadAttribute may take any name it has no
            // case for to be a measure.
            if (!Lists(rule->attributes, key) && !(rule->styled && Lists(kStyleAttributes, key))) {
                throw ContentError("the loader does not read this attribute here");
            }
            // The loader ends a tag at the first >, even within quotes.
            if (value.find('>') != std::string_view::npos) throw ContentError("the loader reads no > in a value");
            ReadAttribute(frame, key, value);
        } catch (const ContentError& error) {
            // Puts the place before the message. A bad colour inside a style attribute of a rect
            // reads: <rect> style: fill: expected a colour, and so on.
            Fail(fmt::format("<{}> {}: {}", element, key, error.what()));
        }
    }
    // Steps from word to word by the spaces. In " id gradientUnits " it takes id at 1 and
    // gradientUnits at 4, then reaches 18, the length, and ends. An empty list is never entered.
    for (size_t at = 1; at < rule->required.size(); at = rule->required.find(' ', at) + 1) {
        const std::string_view key = rule->required.substr(at, rule->required.find(' ', at) - at);
        if (std::ranges::find(given, key) == given.end()) Fail(fmt::format("<{}> needs {}", element, key));
    }
    // Waits for all attributes, since width, height and viewBox may come in any order. It must run
    // before a child copies the style, which has no raster matrix until then.
    if (rule->element == Element::Svg) ReadRootSize(frame.style);
    if (IsShape(rule->element)) Draw(frame);
    _frames.push_back(std::move(frame));
}

void PictureReader::End(const XML_Char* /*name*/) {
    // Expat has already matched the end tag with its start, so the top frame is the element that
    // ends.
    const Frame frame = std::move(_frames.back());
    _frames.pop_back();
    if (IsGradient(frame.rule->element)) {
        // The loader draws a gradient of one stop with nonsense colours.
        if (frame.stops < 2) Fail(fmt::format("the gradient {} needs two stops or more", frame.id));
        // Entered only here, so a fill or stroke can refer to a gradient only after its end tag,
        // not further up in the file.
        _gradients.insert(frame.id);
    }
    // The stop is popped by now, so the top frame is its gradient: MayHold lets stops stand
    // nowhere else.
    if (frame.rule->element == Element::Stop) ++_frames.back().stops;
}

// Expat may deliver one run of text in several pieces, without a closing null. Judging each piece
// alone is enough, as a run is blank exactly when all its pieces are.
void PictureReader::Text(const XML_Char* text, int length) {
    if (!Trimmed(std::string_view(text, static_cast<size_t>(length))).empty()) Fail("the loader draws no text");
}

// The loader ends a comment or an instruction at the first >, and may take what follows for elements.
void PictureReader::Comment(const XML_Char* text) {
    if (std::string_view(text).find_first_of("<>") != std::string_view::npos) {
        Fail("the loader misreads a comment with < or > in it");
    }
}

void PictureReader::Instruction(const XML_Char* /*target*/, const XML_Char* data) {
    if (std::string_view(data).find_first_of("<>") != std::string_view::npos) {
        Fail("the loader misreads an instruction with < or > in it");
    }
}

void PictureReader::CharacterData() {
    Fail("the loader misreads character data sections");
}

void PictureReader::DocumentType(const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Fail("the loader reads no document type declarations");
}

// Handles attributes and style declarations alike. Values that affect the estimate go into the
// style or the reader; others, such as opacities, are only checked. Branches that return early
// have dealt with the whole value; the rest fall through to ExpectEnd.
void PictureReader::ReadAttribute(Frame& frame, std::string_view name, std::string_view value) {
    Style& style = frame.style;
    SvgScanner scanner(value);
    const auto fraction = [&] {
        const double number = scanner.Number();
        if (number < 0.0 || number > 1.0) scanner.Fail("a number from 0 to 1");
        return number;
    };
    // Compares the whole value and gives the position of the word in the list, which the cap and
    // join cases turn into an enumerator.
    const auto keyword = [&](std::initializer_list<std::string_view> words) {
        const auto found = std::ranges::find(words, value);
        if (found == words.end()) {
            std::string all;
            for (const std::string_view word : words) all += (all.empty() ? "" : ", ") + std::string(word);
            throw ContentError(fmt::format("expected one of {}", all));
        }
        return static_cast<int>(found - words.begin());
    };

    if (name == "xmlns") {
        if (value != kSvgNamespace) throw ContentError(fmt::format("expected {}", kSvgNamespace));
        return;
    }
    if (name == "id") {
        constexpr std::string_view kIdLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
        if (value.empty() || value.size() > kLongestId ||
            value.find_first_not_of(kIdLetters) != std::string_view::npos) {
            throw ContentError(fmt::format("expected up to {} letters, digits, -, _ and .", kLongestId));
        }
        // Ids are unique across the whole picture, groups and shapes included, not just among
        // gradients.
        if (!_ids.emplace(value).second) throw ContentError("another element has this id");
        frame.id = value;
        return;
    }
    if (name == "viewBox") {
        std::array<double, 4> box{};
        scanner.SkipSpace();
        for (double& number : box) {
            // A separator is skipped between the numbers but not before the first.
            if (&number != box.data()) scanner.SkipSeparator();
            number = scanner.Number();
        }
        scanner.SkipSpace();
        scanner.ExpectEnd();
        // ReadRootSize divides by both sides. Written this way round, the test refuses a NaN as
        // well as 0.
        if (!(box[2] > 0.0 && box[3] > 0.0)) throw ContentError("expected a width and a height above 0");
        _viewBox = box;
        return;
    }
    if (name == "transform") {
        // The factor on the right acts first, so the element's own transform applies before those
        // of its ancestors.
        style.toRaster = style.toRaster * scanner.Transform();
        return;
    }
    if (name == "gradientUnits") {
        // The loader places gradients of the other units wrongly.
        keyword({"userSpaceOnUse"});
        return;
    }
    if (name == "d" || name == "points") {
        _outlineText = value;
        return;
    }
    if (name == "style") {
        ReadStyle(frame, value);
        return;
    }
    if (name == "fill" || name == "stroke") {
        (name == "fill" ? style.filled : style.stroked) = ReadPaint(value, true);
        return;
    }
    if (name == "stop-color") {
        // The result is dropped: only the form of the colour matters, as it has no part in the
        // cost.
        ReadPaint(value, false);
        return;
    }
    if (name == "fill-opacity" || name == "stroke-opacity" || name == "opacity" || name == "stop-opacity") {
        fraction();
    } else if (name == "offset") {
        const double number = scanner.Number();
        // The sign decides the range: 50% passes against 100, while a bare 50 fails against 1.
        const double most = scanner.Take("%") ? 100.0 : 1.0;
        if (number < 0.0 || number > most) throw ContentError("expected a number from 0 to 1, or 0% to 100%");
    } else if (name == "fill-rule") {
        keyword({"nonzero", "evenodd"});
        return;
    } else if (name == "stroke-linecap") {
        // The word's position becomes the enum value, so the words must keep the order of the
        // enumerators of SvgStroke::Cap; likewise for Join below.
        style.cap = static_cast<SvgStroke::Cap>(keyword({"butt", "round", "square"}));
        return;
    } else if (name == "stroke-linejoin") {
        style.join = static_cast<SvgStroke::Join>(keyword({"miter", "round", "bevel"}));
        return;
    } else if (name == "stroke-miterlimit") {
        style.miterLimit = scanner.Number();
        if (style.miterLimit < 1.0) scanner.Fail("a number of 1 or more");
    } else if (name == "stroke-dasharray") {
        // The element's list replaces the inherited one instead of adding to it, and none leaves
        // it empty, which means a solid line.
        style.dashes.clear();
        if (value == "none") return;
        double sum = 0.0;
        while (!scanner.AtEnd()) {
            style.dashes.push_back(scanner.Length());
            if (style.dashes.back() < 0.0) throw ContentError("expected lengths of 0 or more");
            sum += style.dashes.back();
            scanner.SkipSeparator();
        }
        // Also refuses an empty value, and a list of zeros, whose period would be 0.
        if (style.dashes.empty() || style.dashes.size() > kMostDashes || !(sum > 0.0)) {
            throw ContentError(fmt::format("expected none, or 1 to {} lengths whose sum is above 0", kMostDashes));
        }
        return;
    } else if (name == "stroke-width") {
        // A width of 0 is accepted; Draw then leaves the stroke out of the cost.
        style.strokeWidth = scanner.Length();
        if (style.strokeWidth < 0.0) scanner.Fail("a length of 0 or more");
    } else if (name == "stroke-dashoffset") {
        scanner.Length();
    } else {
        // The measures of the element.
        const double length = scanner.Length();
        // Positions such as x or cy may be negative, sizes may not. Gradient coordinates come
        // through here too and are checked for form only.
        const bool size = name == "width" || name == "height" || name == "r" || name == "rx" || name == "ry";
        if (size && length < 0.0) throw ContentError("expected a length of 0 or more");
        _geometry[std::string(name)] = length;
    }
    scanner.ExpectEnd();
}

void PictureReader::ReadStyle(Frame& frame, std::string_view declarations) {
    // Of the elements that take a style attribute, only stop is not marked styled, so the second
    // list is for it.
    const std::string_view allowed = frame.rule->styled ? kStyleAttributes : kStopStyleAttributes;
    while (!declarations.empty()) {
        const size_t end = declarations.find(';');
        const std::string_view declaration = declarations.substr(0, end);
        declarations = end == std::string_view::npos ? std::string_view() : declarations.substr(end + 1);
        // Passes over the empty piece after a closing semicolon or between two of them.
        if (Trimmed(declaration).empty()) continue;
        const size_t colon = declaration.find(':');
        const std::string_view name = Trimmed(declaration.substr(0, colon));
        // Without a colon the name is the whole declaration, and the error quotes it. As style is
        // in neither list, ReadAttribute cannot come back here through a declaration.
        if (colon == std::string_view::npos || !Lists(allowed, name)) {
            throw ContentError(fmt::format("the loader does not read \"{}\" here", Trimmed(declaration)));
        }
        try {
            ReadAttribute(frame, name, Trimmed(declaration.substr(colon + 1)));
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void PictureReader::ReadRootSize(Style& style) {
    const double width = Geometry("width"), height = Geometry("height");
    if (!(width > 0.0 && height > 0.0)) Fail("the svg element needs a width and a height above 0, in pixels");
    _size = {static_cast<float>(width), static_cast<float>(height)};
    if (std::max(_size.x, _size.y) * _resolution > SvgCheck::kLongestSide) {
        Fail("the picture is too large for its resolution");
    }
    // Whole texels, and at least one each way: 0.2 pixels at a resolution of 1 round to 0 and are
    // raised to 1.
    _rasterSize = glm::max(glm::round(SvgPoint(width, height) * static_cast<double>(_resolution)), 1.0);
    _cost.emplace(_rasterSize);

    // The view box is fitted in the middle, with its sides in proportion; the raster likewise.
    SvgMatrix toSize;
    if (_viewBox) {
        // For a picture of 24 by 24 and the box 0 0 12 24, the scale is min(2, 1) = 1 and the
        // shift (24 - 12) / 2 = 6 to the right. The box's corner 0,0 lands on 6,0, or on 12,0 in
        // the raster at a resolution of 2.
        const auto [left, top, boxWidth, boxHeight] = *_viewBox;
        const double scale = std::min(width / boxWidth, height / boxHeight);
        toSize = SvgMatrix::Translation((width - boxWidth * scale) / 2.0 - left * scale,
                                        (height - boxHeight * scale) / 2.0 - top * scale) *
                 SvgMatrix::Scaling(scale, scale);
    }
    // Rounding can leave the two ratios unequal, and the smaller keeps the picture inside. A
    // picture of 10 by 3.2 at 0.5 gets a raster of 5 by 2, with ratios 0.5 and 0.625, so 0.5 is
    // taken.
    const double toRaster = std::min(_rasterSize.x / width, _rasterSize.y / height);
    style.toRaster = SvgMatrix::Scaling(toRaster, toRaster) * toSize;
}

// Tells whether the value paints anything, which decides if Draw counts the fill or stroke. With
// gradients false, as for a stop's colour, neither none nor a url is accepted.
bool PictureReader::ReadPaint(std::string_view value, bool gradients) const {
    if (value == "none" && gradients) return false;
    if (gradients && value.starts_with("url(#") && value.ends_with(")")) {
        // Drops the five characters in front and the bracket behind: url(#sky) has 9, which leaves
        // 3 from position 5. The two tests before it ensure at least 6 characters, so the length
        // cannot wrap below 0.
        const std::string_view id = value.substr(5, value.size() - 6);
        if (!_gradients.contains(id)) throw ContentError(fmt::format("no gradient {} is defined before this", id));
        return true;
    }
    constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
    if ((value.size() == 4 || value.size() == 7) && value[0] == '#' &&
        value.find_first_not_of(kHexDigits, 1) == std::string_view::npos) {
        return true;
    }
    throw ContentError(gradients ? "expected a colour such as #8a4 or #88aa44, none, or url(#gradient)"
                                 : "expected a colour such as #8a4 or #88aa44");
}

// Needs the finished style, with the element's own transform in its matrix, because the outline is
// given that matrix before its first point.
void PictureReader::Draw(const Frame& frame) {
    SvgOutline outline(frame.style.toRaster);
    try {
        Trace(frame.rule->element, outline);
        outline.End();
    } catch (const ContentError& error) {
        const bool written = frame.rule->element == Element::Path || frame.rule->element == Element::Polyline ||
                             frame.rule->element == Element::Polygon;
        // Path, polyline and polygon take their outline from a single attribute, which the message
        // can name; the other shapes are made of several measures.
        Fail(fmt::format("<{}>{}: {}", frame.rule->name,
                         written ? (frame.rule->element == Element::Path ? " d" : " points") : "", error.what()));
    }
    _segments += outline.Segments();
    if (_segments > kMostSegments) Fail(fmt::format("the picture has more than {} lines and curves", kMostSegments));
    // A rect or circle of size 0, or an empty list of points, leaves nothing to fill or stroke.
    if (outline.Segments() == 0) return;
    if (frame.style.filled) _cost->AddFill(outline);
    const SvgStroke stroke = StrokeOf(frame.style);
    // Compared after scaling, in raster pixels, so the same stroke may count at one resolution and
    // not at another. A shape with both paints is counted twice, once for each.
    if (frame.style.stroked && stroke.width > kThinnestStroke) _cost->AddStroke(outline, stroke);
}

// Works from what ReadAttribute stored for the current element, in the element's own units. The
// shapes it builds serve the estimate alone.
void PictureReader::Trace(Element element, SvgOutline& outline) const {
    switch (element) {
        case Element::Path:
            outline.AddPathData(_outlineText);
            return;
        case Element::Polyline:
        case Element::Polygon: {
            SvgScanner scanner(_outlineText);
            scanner.SkipSpace();
            // Takes one pair each round: 0,0 10,0 10,5 becomes a move and two lines. An empty list
            // adds nothing.
            for (bool first = true; !scanner.AtEnd(); first = false) {
                SvgPoint point;
                point.x = scanner.Number();
                scanner.SkipSeparator();
                point.y = scanner.Number();
                scanner.SkipSeparator();
                first ? outline.MoveTo(point) : outline.LineTo(point);
            }
            if (element == Element::Polygon) outline.Close();
            return;
        }
        case Element::Line:
            // None of the four is required; one left out is 0.
            outline.MoveTo({Geometry("x1"), Geometry("y1")});
            outline.LineTo({Geometry("x2"), Geometry("y2")});
            return;
        case Element::Rect: {
            const double x = Geometry("x"), y = Geometry("y"), w = Geometry("width"), h = Geometry("height");
            if (w <= 0.0 || h <= 0.0) return;
            // Either radius stands for both when only one is given.
            const double rx = std::min(Geometry("rx", Geometry("ry")), w / 2.0);
            // Each radius is held to half of its own side. A rect of 10 by 4 with only rx 3 gets
            // rx = min(3, 5) = 3 and ry = min(3, 2) = 2. With neither given, both are 0.
            const double ry = std::min(Geometry("ry", Geometry("rx")), h / 2.0);
            // Both handles lie on the sharp corner, so the curve runs further out than a quarter
            // of an ellipse would.
            const auto corner = [&](SvgPoint at, SvgPoint to) {
                if (rx > 0.0 && ry > 0.0) outline.CubicTo(at, at, to);
            };
            outline.MoveTo({x + rx, y});
            outline.LineTo({x + w - rx, y});
            corner({x + w, y}, {x + w, y + ry});
            outline.LineTo({x + w, y + h - ry});
            corner({x + w, y + h}, {x + w - rx, y + h});
            outline.LineTo({x + rx, y + h});
            corner({x, y + h}, {x, y + h - ry});
            outline.LineTo({x, y + ry});
            corner({x, y}, {x + rx, y});
            outline.Close();
            return;
        }
        case Element::Circle:
        case Element::Ellipse: {
            const SvgPoint centre(Geometry("cx"), Geometry("cy"));
            const SvgPoint r =
                element == Element::Circle ? SvgPoint(Geometry("r")) : SvgPoint(Geometry("rx"), Geometry("ry"));
            if (r.x <= 0.0 || r.y <= 0.0) return;
            // Four quarters, each a cubic curve.
            constexpr double kHandle = 0.5523;
            // Maps the unit circle onto the shape: with centre 10,10 and radii 4 and 2, the point
            // 0,1 becomes 10,12. Circle and ellipse thus share the four curves.
            const auto at = [&](double x, double y) { return centre + SvgPoint(x, y) * r; };
            outline.MoveTo(at(1, 0));
            outline.CubicTo(at(1, kHandle), at(kHandle, 1), at(0, 1));
            outline.CubicTo(at(-kHandle, 1), at(-1, kHandle), at(-1, 0));
            outline.CubicTo(at(-1, -kHandle), at(-kHandle, -1), at(0, -1));
            outline.CubicTo(at(kHandle, -1), at(1, -kHandle), at(1, 0));
            outline.Close();
            return;
        }
        // Not reached from Draw, which gets shapes only, and each of those has a case. A new shape
        // without one would cost nothing in the estimate.
        default:
            return;
    }
}

// Brings width and dashes from the element's units to raster pixels with a single factor, even
// where the transform stretches unevenly. The miter limit is a ratio and stays as it is.
SvgStroke PictureReader::StrokeOf(const Style& style) const {
    const double scale = style.toRaster.AverageScale();
    SvgStroke stroke{style.strokeWidth * scale, style.join, style.cap, style.miterLimit};
    if (!style.dashes.empty()) {
        double sum = 0.0;
        for (const double dash : style.dashes) sum += dash;
        // An odd list is repeated, so that its dashes alternate with gaps.
        const bool odd = style.dashes.size() % 2 == 1;
        // At a scale of 3, the dashes 4 2 1 sum to 7 and are run twice, 4 2 1 4 2 1, which makes a
        // period of 42 with 3 dashes. The even list 4 2 has a period of 18 with 1 dash.
        stroke.dashPeriod = sum * scale * (odd ? 2.0 : 1.0);
        stroke.dashesInPeriod = static_cast<int>(odd ? style.dashes.size() : style.dashes.size() / 2);
    }
    return stroke;
}

double PictureReader::Geometry(std::string_view name, double otherwise) const {
    const auto found = _geometry.find(name);
    return found != _geometry.end() ? found->second : otherwise;
}

// Carries neither source nor line, which Forward and Read add. To be called only beneath a
// handler, where Forward catches what it throws.
void PictureReader::Fail(std::string_view problem) const {
    throw ContentError(std::string(problem));
}

}  // namespace

// Makes a new reader for each picture, so nothing carries over between calls. The size is tested
// before any parsing; a file of exactly kMostBytes is still read.
Vec2 SvgCheck::Run(std::string_view text, float resolution, const std::string& source) {
    if (text.size() > kMostBytes)
        throw ContentError(fmt::format("{}: the file is larger than {} KiB", source, kMostBytes / 1024));
    return PictureReader(resolution, source).Read(text);
}

}  // namespace engine
