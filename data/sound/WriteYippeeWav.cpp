// Writes the program's "yippee" sound: two quick rising whistles, like a short cheer, as a
// 16-bit mono PCM WAV file. Made at build time so that the program ships a sound of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A whistle gliding from one pitch to another, with a soft start and end and a little vibrato.
void addWhistle(std::vector<double>& out, double start, double seconds, double fromHz,
                double toHz) {
    const int first = static_cast<int>(start * kRate);
    const int count = static_cast<int>(seconds * kRate);
    if (out.size() < static_cast<std::size_t>(first + count))
        out.resize(first + count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double glide = fromHz * std::pow(toHz / fromHz, std::sqrt(t));
        const double vibrato = 1.0 + 0.02 * std::sin(2 * kPi * 18 * i / kRate);
        phase += 2 * kPi * glide * vibrato / kRate;
        const double envelope = std::min(1.0, t * 25) * std::pow(1.0 - t, 1.5);
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        out[static_cast<std::size_t>(first + i)] += 0.45 * envelope * tone;
    }
}

void put16(std::FILE* f, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    std::vector<double> samples;
    addWhistle(samples, 0.00, 0.18, 700, 1400);
    addWhistle(samples, 0.20, 0.45, 900, 2000);

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);         // format chunk size
    put16(f, 1);          // PCM
    put16(f, 1);          // mono
    put32(f, kRate);      // samples per second
    put32(f, kRate * 2);  // bytes per second
    put16(f, 2);          // bytes per frame
    put16(f, 16);         // bits per sample
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        put16(f,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
    }
    if (std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
