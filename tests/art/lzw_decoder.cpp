#include "lzw_decoder.h"

#include <optional>
#include <stdexcept>

namespace art_test {
namespace {

constexpr int maximumCodeSize = 12;
constexpr std::size_t maximumTableSize = 1U << maximumCodeSize;

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::optional<unsigned> read(int bits) {
        if (position_ + static_cast<std::size_t>(bits) > data_.size() * 8) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (int i = 0; i < bits; ++i, ++position_) {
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
    explicit CodeTable(int minimumCodeSize) : roots_(1U << minimumCodeSize) { reset(); }

    unsigned clearCode() const { return roots_; }
    unsigned endCode() const { return roots_ + 1; }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::uint8_t>& at(unsigned code) const { return entries_.at(code); }

    void reset() {
        entries_.clear();
        for (unsigned i = 0; i < roots_ + 2; ++i) {
            entries_.push_back({static_cast<std::uint8_t>(i < roots_ ? i : 0)});
        }
    }
    void add(std::vector<std::uint8_t> entry) {
        if (entries_.size() < maximumTableSize) {
            entries_.push_back(std::move(entry));
        }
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

std::vector<std::uint8_t> decodeGifLzw(int minimumCodeSize, std::span<const std::uint8_t> data) {
    CodeTable table(minimumCodeSize);
    BitReader reader(data);
    int codeSize = minimumCodeSize + 1;
    std::optional<unsigned> previous;
    std::vector<std::uint8_t> output;
    while (const auto code = reader.read(codeSize)) {
        if (*code == table.clearCode()) {
            table.reset();
            codeSize = minimumCodeSize + 1;
            previous.reset();
            continue;
        }
        if (*code == table.endCode()) {
            return output;
        }
        std::vector<std::uint8_t> entry;
        if (*code < table.size()) {
            entry = table.at(*code);
            if (previous) {
                table.add(extended(table.at(*previous), entry.front()));
            }
        } else if (previous && *code == table.size()) {
            entry = extended(table.at(*previous), table.at(*previous).front());
            table.add(entry);
        } else {
            throw std::runtime_error("LZW code beyond the table");
        }
        output.insert(output.end(), entry.begin(), entry.end());
        previous = *code;
        if (table.size() == (1U << codeSize) && codeSize < maximumCodeSize) {
            ++codeSize;
        }
    }
    throw std::runtime_error("LZW stream without an end code");
}

}  // namespace art_test
