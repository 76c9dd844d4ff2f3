/*
 * Decodes GIF LZW data. BitReader hands out codes packed least significant bit first. CodeTable
 * holds the dictionary, seeded with one single-byte root per colour plus placeholder entries for
 * the clear and end codes. decode_gif_lzw adds an entry for each code after the first, widens the
 * code size as the table fills, restarts table and width on a clear code, and returns its output
 * at the end code.
 */
#include "lzw_decoder.h"

#include <optional>
#include <stdexcept>

namespace velmora::art_test {
namespace {

constexpr int maximum_code_size = 12;
constexpr std::size_t maximum_table_size = 1U << maximum_code_size;

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::optional<unsigned> read(int bits) {
        // Returns nothing when fewer than `bits` bits remain, which ends the decoding loop;
        // padding shorter than a code is never read.
        if (position_ + static_cast<std::size_t>(bits) > data_.size() * 8) return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < bits; ++i, ++position_) {
            // Bits come from each byte starting at its lowest bit and fill the value from its
            // lowest bit up, so 3 bits read from a first byte ending in 101 give 5.
            const unsigned bit = (data_[position_ / 8] >> (position_ % 8)) & 1U;
            value |= bit << i;
        }
        return value;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

class CodeTable {
public:
    explicit CodeTable(int minimum_code_size) : roots_(1U << minimum_code_size) { reset(); }

    unsigned clear_code() const { return roots_; }
    unsigned end_code() const { return roots_ + 1; }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::uint8_t>& at(unsigned code) const { return entries_.at(code); }

    void reset() {
        entries_.clear();
        // Codes below roots_ stand for themselves. The clear and end slots hold a dummy 0 so that
        // the first added code is roots_ + 2.
        for (unsigned i = 0; i < roots_ + 2; ++i) entries_.push_back({static_cast<std::uint8_t>(i < roots_ ? i : 0)});
    }
    void add(std::vector<std::uint8_t> entry) {
        // Once 4096 entries exist, further adds are dropped and decoding continues with the
        // entries already there.
        if (entries_.size() < maximum_table_size) entries_.push_back(std::move(entry));
    }

private:
    unsigned roots_;
    std::vector<std::vector<std::uint8_t>> entries_;
};

std::vector<std::uint8_t> extended(std::vector<std::uint8_t> entry, std::uint8_t last) {
    entry.push_back(last);
    return entry;
}

}  // namespace

std::vector<std::uint8_t> decode_gif_lzw(int minimum_code_size, std::span<const std::uint8_t> data) {
    CodeTable table(minimum_code_size);
    BitReader reader(data);
    int code_size = minimum_code_size + 1;
    // No code yet after a start or a clear. (A plain sentinel: g++ 12 warns falsely that an optional
    // here may be read uninitialised in an optimised build.)
    constexpr unsigned none = ~0U;
    unsigned previous = none;
    std::vector<std::uint8_t> output;
    while (const auto code = reader.read(code_size)) {
        if (*code == table.clear_code()) {
            table.reset();
            code_size = minimum_code_size + 1;
            previous = none;
            continue;
        }
        if (*code == table.end_code()) return output;
        std::vector<std::uint8_t> entry;
        if (*code < table.size()) {
            entry = table.at(*code);
            // A known code adds the previous string followed by this string's first byte.
            if (previous != none) table.add(extended(table.at(previous), entry.front()));
        } else if (previous != none && *code == table.size()) {
            entry = extended(table.at(previous), table.at(previous).front());
            table.add(entry);
        } else {
            throw std::runtime_error("LZW code beyond the table");
        }
        output.insert(output.end(), entry.begin(), entry.end());
        previous = *code;
        // Widening happens when the next code would no longer fit. With minimum size 2 the table
        // starts at 6 entries with 3-bit codes and moves to 4 bits once it holds 8.
        if (table.size() == (1U << code_size) && code_size < maximum_code_size) ++code_size;
    }
    throw std::runtime_error("LZW stream without an end code");
}

}  // namespace velmora::art_test
