/*
 * Checks that the committed background JPEG and its denser variants are baseline, single-scan
 * files of one fixed layout. The fixture parses the file with parse_jpeg, and most tests compare
 * one segment's payload byte for byte with an expected value. The quantisation and Huffman tests
 * first split the DQT and DHT payloads into separate tables keyed by id. They then compare those
 * tables with the standard ones, the quantisation tables after scaling by scaled_to_quality85.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "art_files.h"
#include "byte_cursor.h"
#include "jpeg_file.h"
#include "jpeg_standard_tables.h"

namespace velmora::art_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace jm = jpeg_marker;

// Quality 85 scales the example tables to 30 %, rounding to nearest and
// keeping every value within 1..255 as a baseline table must.
Bytes scaled_to_quality85(const std::array<int, 64>& natural) {
    // Tables are stored in zigzag order: along the anti-diagonals, alternating direction.
    Bytes zigzag;
    // An 8x8 block has 15 anti-diagonals (row + column = 0..14). first and last bound the rows
    // each one crosses, so diagonal 9 runs over rows 2..7.
    for (int diagonal = 0; diagonal < 15; ++diagonal) {
        const int first = std::max(0, diagonal - 7);
        const int last = std::min(diagonal, 7);
        for (int step = 0; step <= last - first; ++step) {
            // Even diagonals are walked from the bottom row up and odd ones from the top down.
            // Diagonal 1 gives rows 0 then 1, natural indices 1 and 8, which fill zigzag positions
            // 1 and 2.
            const int row = diagonal % 2 == 0 ? last - step : first + step;
            // Adding 50 before dividing by 100 rounds to nearest: a value of 16 gives (480 + 50) /
            // 100 = 5.
            const int value = (natural[static_cast<std::size_t>(row * 8 + diagonal - row)] * 30 + 50) / 100;
            zigzag.push_back(static_cast<std::uint8_t>(std::clamp(value, 1, 255)));
        }
    }
    return zigzag;
}

class JpegStructure : public testing::Test {
protected:
    // Each test gets a freshly parsed file, and a parse error thrown here fails that test.
    JpegFile jpeg = parse_jpeg(read_bytes(committed_art("background.jpg")));

    const JpegSegment& only(std::uint8_t marker) const {
        const auto found = jpeg.with_marker(marker);
        // Throwing instead of asserting lets only be used inside an expression; gtest reports the
        // exception as a failure.
        if (found.size() != 1)
            throw std::runtime_error("expected exactly one segment with marker " + std::to_string(marker));
        return *found.front();
    }
};

TEST_F(JpegStructure, HoldsOnlyTheMarkersOfABaselineSingleScanFile) {
    const Bytes markers = jpeg.markers();
    // At least four markers are needed before markers[1] is indexed. The counts below then also
    // demand a frame and a scan.
    ASSERT_GE(markers.size(), 4U);
    EXPECT_EQ(markers.front(), jm::start_of_image);
    EXPECT_EQ(markers[1], jm::jfif_application);
    EXPECT_EQ(markers.back(), jm::end_of_image);
    EXPECT_EQ(std::ranges::count(markers, jm::jfif_application), 1);
    EXPECT_EQ(std::ranges::count(markers, jm::baseline_frame), 1);
    EXPECT_EQ(std::ranges::count(markers, jm::start_of_scan), 1);
    // Tables and frame come before the one scan, and nothing but tables fills the gaps.
    const auto scan = std::ranges::find(markers, jm::start_of_scan);
    // Only EOI may follow the scan, so any restart marker parse_jpeg recorded inside the scan
    // fails this check.
    EXPECT_EQ(scan + 2, markers.end());
    // Starting at index 2 skips the SOI and APP0 already checked.
    for (auto marker = markers.begin() + 2; marker != scan; ++marker) {
        EXPECT_TRUE(*marker == jm::quantisation_table || *marker == jm::huffman_table || *marker == jm::baseline_frame)
            << "unexpected marker 0x" << std::hex << int{*marker};
    }
    EXPECT_FALSE(jpeg.bytes_after_end);
}

TEST_F(JpegStructure, JfifHeaderIsVersion101At72DotsPerInchWithoutThumbnail) {
    // The identifier with its terminating zero, version 1.01, density unit 1 (dots per inch), 72
    // by 72, then a zero thumbnail width and height.
    const Bytes expected{'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 72, 0, 72, 0, 0};
    EXPECT_EQ(only(jm::jfif_application).payload, expected);
}

TEST_F(JpegStructure, FrameIs500By350WithChromaHalvedHorizontallyOnly) {
    // Precision 8, height 350, width 500, then Y (2x1, table 0), Cb and Cr (1x1, table 1).
    const Bytes expected{8, 0x01, 0x5E, 0x01, 0xF4, 3, 1, 0x21, 0, 2, 0x11, 1, 3, 0x11, 1};
    EXPECT_EQ(only(jm::baseline_frame).payload, expected);
}

// The backgrounds drawn for denser screens are the same picture on a grid twice and three times as
// fine, in a baseline file of the same kind.
TEST(DenseBackground, FramesAreTheDesignScaledWithTheSameSampling) {
    for (const int density : {2, 3}) {
        const JpegFile dense = parse_jpeg(read_bytes(committed_art("background@" + std::to_string(density) + "x.jpg")));
        const auto frames = dense.with_marker(jm::baseline_frame);
        ASSERT_EQ(frames.size(), 1U) << density << "x";
        // At 3x the height 1050 is stored as 0x04, 0x1A and the width 1500 as 0x05, 0xDC.
        const int height = 350 * density;
        const int width = 500 * density;
        const Bytes expected{8,
                             static_cast<std::uint8_t>(height >> 8),
                             static_cast<std::uint8_t>(height),
                             static_cast<std::uint8_t>(width >> 8),
                             static_cast<std::uint8_t>(width),
                             3,
                             1,
                             0x21,
                             0,
                             2,
                             0x11,
                             1,
                             3,
                             0x11,
                             1};
        EXPECT_EQ(frames.front()->payload, expected) << density << "x";
    }
}

TEST_F(JpegStructure, ScanCoversAllComponentsAndCoefficientsAtOnce) {
    // Y with DC/AC tables 0, Cb and Cr with tables 1; spectral 0..63, no successive approximation.
    const Bytes expected{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
    EXPECT_EQ(only(jm::start_of_scan).payload, expected);
}

TEST_F(JpegStructure, QuantisationTablesAreTheExampleTablesAtQuality85) {
    std::map<int, Bytes> tables;
    for (const JpegSegment* segment : jpeg.with_marker(jm::quantisation_table)) {
        ByteCursor cursor(segment->payload);
        while (!cursor.at_end()) {
            // One DQT segment may carry several tables back to back. The high nibble is the
            // precision (0 means 64 one-byte entries) and the low nibble the table id.
            const std::uint8_t precision_and_id = cursor.u8();
            ASSERT_EQ(precision_and_id >> 4, 0) << "baseline tables have 8-bit entries";
            // emplace fails on a repeated id, whether the repeat is within one segment or across
            // segments.
            ASSERT_TRUE(tables.emplace(precision_and_id & 0x0F, cursor.bytes(64)).second) << "table defined twice";
        }
    }
    const std::map<int, Bytes> expected{{0, scaled_to_quality85(annex_k_luminance)},
                                        {1, scaled_to_quality85(annex_k_chrominance)}};
    EXPECT_EQ(tables, expected);
}

TEST_F(JpegStructure, HuffmanTablesAreTheStandardTypicalTables) {
    std::map<std::pair<int, int>, HuffmanTable> tables;  // (class, id): class 0 = DC, 1 = AC
    for (const JpegSegment* segment : jpeg.with_marker(jm::huffman_table)) {
        ByteCursor cursor(segment->payload);
        while (!cursor.at_end()) {
            const std::uint8_t class_and_id = cursor.u8();
            HuffmanTable table{};
            std::size_t symbols = 0;
            // The counts give how many codes there are of each length, and their sum is the number
            // of symbol bytes that follow.
            for (std::uint8_t& count : table.counts) {
                count = cursor.u8();
                symbols += count;
            }
            table.symbols = cursor.bytes(symbols);
            // The high nibble of the first byte is the class and the low nibble the id; a repeated
            // pair fails.
            ASSERT_TRUE(tables.emplace(std::pair{class_and_id >> 4, class_and_id & 0x0F}, table).second);
        }
    }
    const std::map<std::pair<int, int>, HuffmanTable> expected{
        {{0, 0}, dc_luminance}, {{1, 0}, ac_luminance}, {{0, 1}, dc_chrominance}, {{1, 1}, ac_chrominance}};
    EXPECT_EQ(tables, expected);
}

}  // namespace
}  // namespace velmora::art_test
