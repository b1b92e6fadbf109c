/*
 * Keeps drawing contexts and bitmaps in one table behind numeric handles and does the pixel work
 * on them. A handle that is unknown or of the wrong kind resolves to null, which callers get back
 * as 0, false or empty rows. A context names one bitmap, and SelectObject, DeleteDC and
 * DeleteObject together keep that link and the bitmap's selectedInto mark in step. The copy
 * functions turn their contexts into PixelRows and then work on raw bytes. All state sits in one
 * shared Layer, without locking.
 */
#include "surface/drawing_layer.h"

#include "surface/block_copy.h"

#include "surface/bmp_decode.h"
#include "surface/rgb565.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace corvennel {

namespace {

struct BitmapObject {
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    std::vector<std::uint8_t> bytes;
    // Stays 0 for the stock bitmap, which several contexts may hold at once.
    DrawingHandle selectedInto = 0; // the context drawing into it, 0 for none
};

struct ContextObject {
    // Names a live bitmap once CreateCompatibleDC has returned: it starts as the stock bitmap,
    // which is not freed, and DeleteObject refuses a bitmap while it is selected.
    DrawingHandle bitmap = 0;
};

// One entry of the handle table: free, a context or a bitmap.
struct Slot {
    // At most one of the two pointers is set, and both are null in a freed slot. The objects live
    // on the heap, so a pointer to one survives growth of the table, while a Slot pointer may not.
    std::unique_ptr<ContextObject> context;
    std::unique_ptr<BitmapObject> bitmap;
};

// Every context and bitmap, handle h at index h - 1.
struct Layer {
    std::vector<Slot> slots;
    // Handles given back by FreeSlot, reused last in, first out. After deleting 3 the next new
    // object is 3 again, so an old handle kept elsewhere may come to name something else.
    std::vector<DrawingHandle> freeHandles;
    DrawingHandle stockBitmap = 0;
    std::vector<std::string>* journal = nullptr;
};

Layer& TheLayer() {
    static Layer layer;
    return layer;
}

void Journal(const std::string& line) {
    if (TheLayer().journal != nullptr) {
        TheLayer().journal->push_back(line);
    }
}

Slot* SlotOf(DrawingHandle handle) {
    Layer& layer = TheLayer();
    if (handle == 0 || handle > layer.slots.size()) {
        return nullptr;
    }
    return &layer.slots[handle - 1];
}

ContextObject* ContextOf(DrawingHandle handle) {
    Slot* slot = SlotOf(handle);
    return slot != nullptr ? slot->context.get() : nullptr;
}

BitmapObject* BitmapOf(DrawingHandle handle) {
    Slot* slot = SlotOf(handle);
    return slot != nullptr ? slot->bitmap.get() : nullptr;
}

// The slot returned is still empty, and the caller must fill it. Growing the table can move the
// slots, so Slot pointers have to be looked up again afterwards.
DrawingHandle NewSlot() {
    Layer& layer = TheLayer();
    if (!layer.freeHandles.empty()) {
        const DrawingHandle handle = layer.freeHandles.back();
        layer.freeHandles.pop_back();
        return handle;
    }
    layer.slots.emplace_back();
    return static_cast<DrawingHandle>(layer.slots.size());
}

// The handle must name a live object: there is no null check, and freeing one twice would list it
// twice and hand it to two objects. DeleteDC and DeleteObject check first.
void FreeSlot(DrawingHandle handle) {
    Slot* slot = SlotOf(handle);
    slot->context.reset();
    slot->bitmap.reset();
    TheLayer().freeHandles.push_back(handle);
}

std::unique_ptr<BitmapObject> MakeBitmap(int width, int height) {
    // Multiplied in 64 bits, since two large int sides would overflow before the limit is
    // compared. 8192 x 8192 is exactly the limit and still passes.
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxBitmapPixels) {
        return nullptr;
    }
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->width = width;
    bitmap->height = height;
    // Rows padded to 4 bytes, as picture rows usually are, so a window can
    // wrap them without copying.
    bitmap->stride = (std::ptrdiff_t{width} * kBytesPerPixel + 3) / 4 * 4;
    // For width 5 the 15 pixel bytes get a stride of (15 + 3) / 4 * 4 = 16. Zero filling makes the
    // picture black.
    bitmap->bytes.assign(static_cast<std::size_t>(bitmap->stride) * height, 0);
    return bitmap;
}

DrawingHandle Register(std::unique_ptr<BitmapObject> bitmap) {
    if (!bitmap) {
        return 0;
    }
    const DrawingHandle handle = NewSlot();
    SlotOf(handle)->bitmap = std::move(bitmap);
    return handle;
}

DrawingHandle StockBitmap() {
    Layer& layer = TheLayer();
    // Made on first need. On a fresh layer the first CreateCompatibleDC gives the stock bitmap
    // handle 1 and the context handle 2.
    if (layer.stockBitmap == 0) {
        layer.stockBitmap = Register(MakeBitmap(1, 1));
    }
    return layer.stockBitmap;
}

PixelRows RowsOf(BitmapObject* bitmap) {
    if (bitmap == nullptr) {
        return {};
    }
    return PixelRows{bitmap->bytes.data(), bitmap->width, bitmap->height, bitmap->stride};
}

std::uint8_t Combine(std::uint8_t dest, std::uint8_t source, RasterOp op) {
    switch (op) {
    case RasterOp::SrcAnd: return static_cast<std::uint8_t>(dest & source);
    case RasterOp::SrcPaint: return static_cast<std::uint8_t>(dest | source);
    case RasterOp::SrcCopy: break;
    }
    return source;
}

// Nearest-neighbour scaling of `from` into `to`, both whole pictures.
void StretchInto(const PixelRows& from, const PixelRows& to) {
    for (int y = 0; y < to.height; ++y) {
        // The 64-bit product avoids overflow, and rounding down keeps sy below from.height.
        const int sy = static_cast<int>(std::int64_t{y} * from.height / to.height);
        for (int x = 0; x < to.width; ++x) {
            const int sx = static_cast<int>(std::int64_t{x} * from.width / to.width);
            std::memcpy(to.Row(y) + x * 3, from.Row(sy) + sx * 3, 3);
        }
    }
}

// Bytes of one row as GetBitmapBits hands it over: padded to an even count.
std::int64_t TransferRowBytes(int width, int bitsPerPixel) {
    // Any depth other than 16 counts as 24. Three 24-bit pixels take 9 bytes and are padded to 10;
    // 16-bit rows are even already.
    const std::int64_t bytes = std::int64_t{width} * (bitsPerPixel == 16 ? 2 : 3);
    return (bytes + 1) / 2 * 2;
}

// Moves one row between the bitmap (24-bit) and a transfer buffer row.
void PackRow(const std::uint8_t* pixels, int width, int bitsPerPixel, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = pixels + x * 3;
        if (bitsPerPixel == 16) {
            const std::uint16_t v = Rgb565FromPixel(Pixel24{p[0], p[1], p[2]});
            out[x * 2] = static_cast<std::uint8_t>(v & 0xFF);
            out[x * 2 + 1] = static_cast<std::uint8_t>(v >> 8);
        } else {
            std::memcpy(out + x * 3, p, 3);
        }
    }
}

void UnpackRow(const std::uint8_t* in, int width, int bitsPerPixel, std::uint8_t* pixels) {
    for (int x = 0; x < width; ++x) {
        std::uint8_t* p = pixels + x * 3;
        if (bitsPerPixel == 16) {
            const Pixel24 c =
                PixelFromRgb565(static_cast<std::uint16_t>(in[x * 2] | in[x * 2 + 1] << 8));
            p[0] = c.Blue;
            p[1] = c.Green;
            p[2] = c.Red;
        } else {
            std::memcpy(p, in + x * 3, 3);
        }
    }
}

} // namespace

DrawingHandle CreateCompatibleDC() {
    const DrawingHandle stock = StockBitmap();
    const DrawingHandle handle = NewSlot();
    SlotOf(handle)->context = std::make_unique<ContextObject>();
    SlotOf(handle)->context->bitmap = stock;
    return handle;
}

DrawingHandle CreateCompatibleBitmap(int width, int height) {
    return Register(MakeBitmap(width, height));
}

DrawingHandle SelectObject(DrawingHandle dc, DrawingHandle bitmap) {
    ContextObject* context = ContextOf(dc);
    BitmapObject* object = BitmapOf(bitmap);
    const bool stock = bitmap == TheLayer().stockBitmap;
    // Selecting the bitmap this context already holds is allowed and returns that same handle.
    if (context == nullptr || object == nullptr ||
        (!stock && object->selectedInto != 0 && object->selectedInto != dc)) {
        return 0;
    }
    Journal("SelectObject " + std::to_string(dc) + " " + std::to_string(bitmap));
    const DrawingHandle old = context->bitmap;
    if (BitmapObject* previous = BitmapOf(old);
        previous != nullptr && old != TheLayer().stockBitmap) {
        // Clearing the old mark has to come before setting the new one: when both are the same
        // bitmap, the reverse order would leave it marked as unselected.
        previous->selectedInto = 0;
    }
    context->bitmap = bitmap;
    if (!stock) {
        object->selectedInto = dc;
    }
    return old;
}

bool DeleteDC(DrawingHandle dc) {
    ContextObject* context = ContextOf(dc);
    if (context == nullptr) {
        return false;
    }
    Journal("DeleteDC " + std::to_string(dc));
    // Without this the bitmap would stay marked as selected into a dead handle, and DeleteObject
    // would refuse it.
    if (BitmapObject* bitmap = BitmapOf(context->bitmap);
        bitmap != nullptr && context->bitmap != TheLayer().stockBitmap) {
        bitmap->selectedInto = 0;
    }
    FreeSlot(dc);
    return true;
}

bool DeleteObject(DrawingHandle bitmap) {
    BitmapObject* object = BitmapOf(bitmap);
    if (object == nullptr) {
        return false;
    }
    // Written before the checks below, so the journal also shows deletions that are refused or
    // that name the stock bitmap, but not those of unknown handles.
    Journal("DeleteObject " + std::to_string(bitmap));
    if (bitmap == TheLayer().stockBitmap) {
        return true;
    }
    if (object->selectedInto != 0) {
        return false;
    }
    FreeSlot(bitmap);
    return true;
}

// Decodes at the file's own size first; only a differing requested size costs a second bitmap. A
// negative side fails before the file is opened.
DrawingHandle LoadBitmapFile(const std::filesystem::path& path, int width, int height) {
    DecodedImage image;
    if (width < 0 || height < 0 || !DecodeBmpFile(path, image)) {
        return 0;
    }
    auto decoded = MakeBitmap(image.width, image.height);
    if (!decoded) {
        return 0;
    }
    // Copied row by row because decoded rows are packed and the bitmap's are padded: at width 5
    // the source advances 15 bytes and the target 16.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(decoded->bytes.data() + y * decoded->stride,
                    image.bgr.data() + std::size_t{3} * image.width * y,
                    std::size_t{3} * image.width);
    }
    const DrawingHandle handle = Register(std::move(decoded));
    if ((width == 0 || width == image.width) && (height == 0 || height == image.height)) {
        return handle;
    }
    const DrawingHandle stretched = CopyImage(handle, width, height);
    // The unscaled bitmap is freed even if CopyImage failed and returned 0.
    DeleteObject(handle);
    return stretched;
}

DrawingHandle CopyImage(DrawingHandle bitmap, int width, int height) {
    BitmapObject* from = BitmapOf(bitmap);
    if (from == nullptr) {
        return 0;
    }
    auto copy = MakeBitmap(width == 0 ? from->width : width, height == 0 ? from->height : height);
    if (!copy) {
        return 0;
    }
    StretchInto(RowsOf(from), RowsOf(copy.get()));
    return Register(std::move(copy));
}

std::int64_t GetBitmapBits(DrawingHandle bitmap, std::int64_t count, void* buffer,
                           int bitsPerPixel) {
    BitmapObject* object = BitmapOf(bitmap);
    if (object == nullptr || buffer == nullptr || count <= 0) {
        return 0;
    }
    const std::int64_t rowBytes = TransferRowBytes(object->width, bitsPerPixel);
    // Each row is packed here first, as `count` may end inside a row. With rows of 10 bytes and a
    // count of 15, the second pass copies 5 bytes and the result is 15.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), 0);
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::int64_t copied = 0;
    for (int y = 0; y < object->height && copied < count; ++y) {
        PackRow(object->bytes.data() + y * object->stride, object->width, bitsPerPixel, row.data());
        const std::int64_t n = std::min(rowBytes, count - copied);
        std::memcpy(out + copied, row.data(), static_cast<std::size_t>(n));
        copied += n;
    }
    return copied;
}

std::int64_t SetBitmapBits(DrawingHandle bitmap, std::int64_t count, const void* buffer,
                           int bitsPerPixel) {
    BitmapObject* object = BitmapOf(bitmap);
    if (object == nullptr || buffer == nullptr || count <= 0) {
        return 0;
    }
    const std::int64_t rowBytes = TransferRowBytes(object->width, bitsPerPixel);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), 0);
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    std::int64_t used = 0;
    for (int y = 0; y < object->height && used < count; ++y) {
        const std::int64_t n = std::min(rowBytes, count - used);
        // A short last row keeps the bitmap's own pixels beyond the buffer.
        PackRow(object->bytes.data() + y * object->stride, object->width, bitsPerPixel, row.data());
        std::memcpy(row.data(), in + used, static_cast<std::size_t>(n));
        UnpackRow(row.data(), object->width, bitsPerPixel,
                  object->bytes.data() + y * object->stride);
        used += n;
    }
    return used;
}

bool BitBlt(DrawingHandle dest, int x, int y, int width, int height, DrawingHandle source,
            int sourceX, int sourceY, RasterOp op) {
    if (ContextOf(dest) == nullptr || ContextOf(source) == nullptr) {
        return false;
    }
    const PixelRows to = ContextPixels(dest);
    PixelRows from = ContextPixels(source);
    // A copy within one picture reads every pixel as it was before the copy.
    std::vector<std::uint8_t> snapshot;
    // Comparing data pointers rather than handles also catches two different contexts that both
    // hold the stock bitmap. Only `from` is redirected to the snapshot; `to` still points at the
    // live pixels.
    if (from.data != nullptr && from.data == to.data) {
        snapshot.assign(from.data, from.data + from.stride * from.height);
        from.data = snapshot.data();
    }
    BlockCopy(to, x, y, width, height, from, sourceX, sourceY, op);
    return true;
}

bool StretchBlt(DrawingHandle dest, int x, int y, int width, int height, DrawingHandle source,
                int sourceX, int sourceY, int sourceWidth, int sourceHeight, RasterOp op) {
    if (ContextOf(dest) == nullptr || ContextOf(source) == nullptr) {
        return false;
    }
    const PixelRows to = ContextPixels(dest);
    const PixelRows from = ContextPixels(source);
    // Has to come before the divisions by width and height below. An empty rectangle counts as
    // success once both contexts are known.
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
        return true;
    }
    // Reading from the picture being drawn on would see pixels already
    // changed; a copy of the source keeps every pixel read as it was.
    std::vector<std::uint8_t> snapshot;
    PixelRows read = from;
    if (from.data == to.data) {
        snapshot.assign(from.data, from.data + from.stride * from.height);
        read.data = snapshot.data();
    }
    for (int dy = 0; dy < height; ++dy) {
        const std::int64_t ty = std::int64_t{y} + dy;
        // With sourceY 10, scaling 2 rows to 5 reads rows 10, 10, 10, 11, 11. The sums are 64-bit
        // so that offsets near the int limits do not wrap.
        const std::int64_t sy = sourceY + std::int64_t{dy} * sourceHeight / height;
        if (ty < 0 || ty >= to.height || sy < 0 || sy >= read.height) {
            continue;
        }
        for (int dx = 0; dx < width; ++dx) {
            const std::int64_t tx = std::int64_t{x} + dx;
            const std::int64_t sx = sourceX + std::int64_t{dx} * sourceWidth / width;
            if (tx < 0 || tx >= to.width || sx < 0 || sx >= read.width) {
                continue;
            }
            std::uint8_t* d = to.Row(static_cast<int>(ty)) + tx * 3;
            const std::uint8_t* s = read.Row(static_cast<int>(sy)) + sx * 3;
            for (int i = 0; i < 3; ++i) {
                d[i] = Combine(d[i], s[i], op);
            }
        }
    }
    return true;
}

bool SetPixel(DrawingHandle dc, int x, int y, std::int32_t colour) {
    if (ContextOf(dc) == nullptr) {
        return false;
    }
    const PixelRows rows = ContextPixels(dc);
    // A pixel outside the bitmap is not an error: the result is false only for an unknown context.
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height) {
        return true;
    }
    StorePixel(rows.Row(y) + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel,
               PixelFromColour(colour));
    return true;
}

PixelRows BitmapPixels(DrawingHandle bitmap) {
    return RowsOf(BitmapOf(bitmap));
}

PixelRows ContextPixels(DrawingHandle dc) {
    const ContextObject* context = ContextOf(dc);
    return context != nullptr ? BitmapPixels(context->bitmap) : PixelRows{};
}

void SetDrawingJournal(std::vector<std::string>* journal) {
    TheLayer().journal = journal;
}

int LiveDrawingObjects() {
    int live = 0;
    for (const Slot& slot : TheLayer().slots) {
        // Freed slots stay in the table with both pointers null and add nothing.
        live += (slot.context || slot.bitmap) ? 1 : 0;
    }
    return TheLayer().stockBitmap != 0 ? live - 1 : live;
}

} // namespace corvennel
