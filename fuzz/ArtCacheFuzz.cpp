// Any bytes as the art cache's file: a file is taken or refused whole, and what is
// taken holds drawings that write back into a file that reads back the same.

#include "ArtCache.h"
#include "FuzzCheck.h"

#include <cstdint>

namespace {

// The seeds in corpus/fuzz_artcache/ are made for this id.
constexpr QByteArrayView kArtId("fuzz-art-id-20-bytes");

bool SameEntries(const std::vector<CArtCache::Entry>& a, const std::vector<CArtCache::Entry>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].picture != b[i].picture || a[i].drawing != b[i].drawing)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<std::vector<CArtCache::Entry>> entries = CArtCache::Parse(bytes, kArtId);
    if (!entries)
        return 0;
    for (const CArtCache::Entry& entry : *entries) {
        FUZZ_CHECK(!entry.picture.isEmpty(), "a drawing without a picture's name");
        FUZZ_CHECK(entry.drawing.format() == QImage::Format_ARGB32_Premultiplied && !entry.drawing.isNull(),
                   "a drawing of %dx%d in format %d", entry.drawing.width(), entry.drawing.height(),
                   int(entry.drawing.format()));
    }
    const QByteArray written = CArtCache::Serialize(*entries, kArtId);
    const std::optional<std::vector<CArtCache::Entry>> back = CArtCache::Parse(written, kArtId);
    FUZZ_CHECK(back && SameEntries(*back, *entries), "the file as written back reads otherwise (%zu drawings)",
               entries->size());
    FUZZ_CHECK(CArtCache::Serialize(*back, kArtId) == written, "the file changes when written again");
    return 0;
}
