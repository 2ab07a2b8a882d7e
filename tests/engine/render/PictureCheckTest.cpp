/*
 * Feeds small SVG pictures to LoadPicture and compares the error text it returns, which is empty
 * for a picture that passes. The helpers wrap a fragment in a whole picture, repeat it, or define
 * a gradient, so that each case shows little more than the one thing that is wrong with it. A
 * table of refused pictures comes first; two large pictures that must pass follow, so that the
 * check can become neither too lax nor too strict unnoticed.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "support/PictureContent.h"

namespace engine {
namespace {

using testing_support::LoadPicture;

std::string Picture(const std::string& inside, const std::string& size = R"~(width="100" height="100")~") {
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)~", size, inside);
}

// A count of 0 or less gives an empty string.
std::string Repeated(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

// Brings along what the cases below show to be required: a place inside <defs> and an explicit
// gradientUnits. A case that uses it can therefore fail only over its id, its stops, or where it
// stands in the picture.
std::string Gradient(const std::string& id, const std::string& stops) {
    return fmt::format(R"~(<defs><linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="9" y2="0">)~"
                       "{}</linearGradient></defs>",
                       id, stops);
}

// Two stops are the fewest that pass. The percent sign is accepted in an offset, though a width of
// 50% is refused.
const std::string kStops = R"~(<stop offset="0" stop-color="#fff"/><stop offset="100%" stop-color="#000"/>)~";

// The complaint is part of the expected message, chosen to tell the rule that fired from its
// neighbours. Character positions count from 1 within the attribute: in "M0 0 L10 0 X 10 10" the X
// is character 12, and "M0 0 L10 0 L10" fails at 15, just past its end. Changing the wording of a
// message or the order of checks in the loader can break cases here.
TEST(PictureCheckTest, WhatTheLoaderWouldDrawWrongOrSlowlyIsAnErrorNamingThePictureAndLine) {
    // At 30 bytes each, 30,000 of these make 900,000 bytes, well over the 256 KiB allowed.
    const std::string rect = R"~(<rect width="10" height="10"/>)~";
    struct Case {
        std::string svg;
        std::string complaint;
    };
    // The raw strings end in )~" because values such as url(#sky)" would close a plain one early.
    // Cases on limits must stay under the other limits: 4097 empty groups take about 16 KB, and
    // 33,000 times "h1" about 66 KB, so size is not what stops them. For the crowded row, each of
    // 1100 repeats has two lines, and filling closes each with another edge, which makes 4400. Two
    // scales of 1e6 are each within the range of a number, but together reach 1e12.
    const std::vector<Case> cases{
        // Files that are not whole.
        {"not a picture", "art/dot.svg:1: the XML is broken: syntax error"},
        {R"~(<svg width="10" height="10"><rect width="10" he)~", "the XML is broken: unclosed token"},
        {R"~(<svg width="10" height="10"><g><rect width="10" height="10"/>)~", "the XML is broken: no element found"},
        {Picture(rect) + "<svg/>", "the XML is broken: junk after document element"},
        // Its size.
        {Picture(rect, R"~(height="10")~"), "<svg> needs width"},
        {Picture(rect, R"~(width="0" height="10")~"), "a width and a height above 0"},
        {Picture(rect, R"~(width="-10" height="10")~"), "<svg> width: expected a length of 0 or more"},
        {Picture(rect, R"~(width="ten" height="10")~"), "<svg> width: expected a number"},
        {Picture(rect, R"~(width="10mm" height="10")~"), "<svg> width: expected the end at character 3"},
        {Picture(rect, R"~(width="1e9" height="10")~"), "expected a number from -1000000 to 1000000"},
        {Picture(rect, R"~(width="2001" height="10")~"), "too large for its resolution"},
        {Picture(rect, R"~(width="10" height="10" viewBox="0 0 10")~"), "<svg> viewBox: expected a number"},
        // Path data that the loader would cut short, or read otherwise than SVG means it.
        {Picture("\n<g>\n<path d=\"M0 0 L10 0 L10\"/></g>"),
         "art/dot.svg:3: <path> d: expected a number at character 15"},
        {Picture(R"~(<path d="M0 0 L10 0 X 10 10"/>)~"), "<path> d: expected a path command at character 12"},
        {Picture(R"~(<path d="M0 0 L10 0 10 10 Z 5 5"/>)~"), "expected a path command at character 20"},
        {Picture(R"~(<path d="L10 10"/>)~"), "expected a path that begins with M or m"},
        {Picture(R"~(<path d="M0 0 A5 5 0 1110 10"/>)~"), "an arc flag, 0 or 1, standing apart"},
        {Picture(R"~(<path d="M0 0 Q5 0 5 5 S0 10 0 10"/>)~"), "not S after Q"},
        {Picture(R"~(<path d="M0 0 C5 0 5 0 5 5 t0 10"/>)~"), "not t after C"},
        {Picture(R"~(<path d="M0 0 L1.00000000000000000000000000000001 0"/>)~"), "a number of at most 32 characters"},
        {Picture(R"~(<polygon points="0,0 10,0 10"/>)~"), "<polygon> points: expected a number"},
        // What it holds.
        {Picture(R"~(<text x="5" y="5">Hi</text>)~"), "the loader does not draw <text>"},
        {Picture(Gradient("g", kStops) + R"~(<use href="#g"/>)~"), "the loader does not draw <use>"},
        {Picture(R"~(<filter id="blur"><feGaussianBlur stdDeviation="5"/></filter>)~"), "does not draw <filter>"},
        {Picture(R"~(<svg width="10" height="10"/>)~"), "<svg> may not stand in <svg>"},
        {Picture("<defs>" + rect + "</defs>"), "<rect> may not stand in <defs>"},
        {Picture(R"~(<linearGradient id="g" gradientUnits="userSpaceOnUse"/>)~"),
         "<linearGradient> may not stand in <svg>"},
        {Picture("<g>Hello</g>"), "the loader draws no text"},
        {Picture(R"~(<rect width="10" height="10" clip-path="url(#c)"/>)~"),
         "<rect> clip-path: the loader does not read"},
        {Picture(R"~(<circle cx="5" cy="5"/>)~"), "<circle> needs r"},
        {Picture(R"~(<rect width="10" height="10" fill="orange"/>)~"), "<rect> fill: expected a colour"},
        {Picture(R"~(<rect width="10" height="10" fill=" none"/>)~"), "<rect> fill: expected a colour"},
        {Picture(R"~(<rect width="10" height="10" fill="#ff000"/>)~"), "<rect> fill: expected a colour"},
        {Picture(R"~(<rect width="50%" height="10"/>)~"), "<rect> width: expected the end"},
        {Picture(R"~(<rect width="10" height="10" opacity="2"/>)~"), "expected a number from 0 to 1"},
        {Picture(R"~(<rect width="10" height="10" style="fill: #fff; filter: blur(2px)"/>)~"),
         "<rect> style: the loader does not read \"filter: blur(2px)\""},
        {Picture(R"~(<rect width="10" height="10" style="stroke-width: -1"/>)~"),
         "style: stroke-width: expected a length"},
        {Picture(R"~(<g transform="translate(5) skew(10)"/>)~"),
         "expected matrix, translate, scale, rotate, skewX or skewY"},
        {Picture(R"~(<g transform="rotate(10 5)"/>)~"), "1 or 3 numbers for rotate"},
        {Picture(R"~(<path d="M0 0 H10" stroke="#000" stroke-dasharray="1 1 1 1 1 1 1 1 1"/>)~"), "1 to 8 lengths"},
        {Picture(R"~(<path d="M0 0 H10" stroke="#000" stroke-dasharray="0 0"/>)~"), "whose sum is above 0"},
        // Gradients that the loader would not find, or would draw with nonsense colours.
        {Picture(R"~(<rect width="10" height="10" fill="url(#sky)"/>)~"), "no gradient sky is defined before this"},
        {Picture(R"~(<rect width="10" height="10" fill="url(#sky)"/>)~" + Gradient("sky", kStops)), "no gradient sky"},
        {Picture(Gradient("sky", R"~(<stop offset="0" stop-color="#fff"/>)~")), "the gradient sky needs two stops"},
        {Picture(R"~(<defs><radialGradient id="sun"><stop offset="0" stop-color="#fff"/></radialGradient></defs>)~"),
         "<radialGradient> needs gradientUnits"},
        {Picture(Gradient("sky", kStops) + Gradient("sky", kStops)),
         "<linearGradient> id: another element has this id"},
        {Picture(Gradient(std::string(64, 'a'), kStops)), "expected up to 63 letters"},
        // XML that the loader would misread.
        {Picture(R"~(<!-- a > b --><rect width="10" height="10"/>)~"), "misreads a comment"},
        {Picture(R"~(<![CDATA[ <rect width="10" height="10"/> ]]>)~"), "misreads character data"},
        {Picture(R"~(<rect width="10" height="10" fill="&#x23;fff"/>)~"), "reads no references"},
        {R"~(<!DOCTYPE svg [<!ENTITY a "b">]>)~" + Picture(rect), "reads no document type declarations"},
        {Picture(R"~(<rect id="a>b" width="10" height="10"/>)~"), "reads no > in a value"},
        // Pictures too large or too complex to draw in reasonable time.
        {Picture(Repeated(rect, 30'000)), "larger than 256 KiB"},
        {Picture(Repeated("<g/>", 4097)), "more than 4096 elements"},
        {Picture(Repeated("<g>", 40) + Repeated("</g>", 40)), "nested more than 32 deep"},
        {Picture("<path d=\"M0 0" + Repeated("h1", 33'000) + "\"/>"), "more than 32768 lines and curves"},
        {Picture(Repeated(R"~(<rect width="2000" height="2000"/>)~", 200), R"~(width="2000" height="2000")~"),
         "would take too long to draw (about"},
        {Picture("<path d=\"" + Repeated("M0 0 C1e6 0 0 1e6 1e6 1e6 ", 250) + "\"/>"), "too many edges"},
        {Picture(R"~(<path d="M0 0 H100" stroke="#000" stroke-dasharray="0.001"/>)~"), "too many edges"},
        {Picture("<path d=\"" + Repeated("M0 0 L100 100 M100 0 L0 100 ", 1100) + "\"/>"), "cross one row (4400"},
        {Picture(R"~(<g transform="scale(1e4)"><rect width="1000" height="1000"/></g>)~"), "lies too far outside"},
        {Picture(R"~(<g transform="scale(1e6) scale(1e6)"/>)~"), "a transform that scales and moves less far"},
    };
    // Each picture is loaded on its own, so an id or gradient defined in one case is not there for
    // the next.
    for (const auto& [svg, complaint] : cases) {
        const std::string error = LoadPicture(svg);
        // Only the first 200 characters are printed, as some of these pictures run to hundreds of
        // kilobytes. A picture that wrongly passes gives an empty error, which fails both this
        // check and the next.
        EXPECT_NE(error.find(complaint), std::string::npos) << svg.substr(0, 200) << "\n gave: " << error;
        EXPECT_TRUE(error.starts_with("art/dot.svg:")) << error;
    }

    // And not too much: every form that the loader draws as SVG means it passes.
    const std::string shapes = Gradient("sky", kStops) + R"~(
        <g fill="url(#sky)" stroke="#123" stroke-width="2px" stroke-linejoin="round" stroke-linecap="square"
           transform="translate(5, 5) rotate(30 10 10) scale(0.5) skewX(5) matrix(1 0 0 1 0 0)">
          <rect x="1" y="1" width="20" height="10" rx="3"/>
          <circle cx="50" cy="50" r="10" opacity="0.5"/>
          <ellipse cx="50" cy="50" rx="10" ry="5" style="fill: #abc; stroke:none;"/>
          <line x1="0" y1="0" x2="10" y2="10" stroke-dasharray="4,2 1" stroke-dashoffset="1"/>
          <polyline points="0,0 10,0 , 10,10" fill="none"/>
          <polygon points="0 0 10 0 10 10" fill-rule="evenodd" fill-opacity=".5"/>
          <path d="M0,0h10v10H0V0zm1 1l2-2L5.5.5.5 5c1 1 2 2 3 3s1 1 2 2q1 1 2 2t1 1a5 5 0 0 1 5 5A5,5,30,1,0,40,40Z"
                stroke-miterlimit="2"/>
        </g>)~";
    EXPECT_EQ(LoadPicture("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n" + Picture(shapes)), "");
    // The same shapes again with a unit on the width, a viewBox that mixes spaces and a comma, and
    // settings that give the picture a resolution of its own.
    EXPECT_EQ(LoadPicture(Picture(shapes, R"~(width="40px" height="20" viewBox="-5 -5 80,40")~"),
                          R"~({"dot": {"resolution": 0.5}})~"),
              "");
}

}  // namespace
}  // namespace engine
