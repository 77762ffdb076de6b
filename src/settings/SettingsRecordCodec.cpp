/*
 * Serializes a DataRecord to and from its fixed little-endian byte image by running one field walk
 * with three different codecs. Writer emits bytes, Reader consumes them, and Locate only counts
 * sizes, so the static_asserts can pin every size and a set of sample offsets at compile time.
 * Decoding reads into a scratch record and then applies each settingsTable() row's load rule. Only
 * after that is the result copied over the caller's record.
 */
#include "settings/SettingsRecordCodec.h"

#include "settings/SettingsTable.h"

#include <QtEndian>

#include <bit>
#include <type_traits>

namespace {

// The layout of the file lives in these walks alone: each visits the fields in file order
// and tells the codec how each one is stored. Writing, reading and the compile-time layout
// checks below all follow the same walk.

template <typename Codec, typename Settings> constexpr void walkSettings(Codec& c, Settings& s)
{
    // Ten 4-byte numbers fill offsets 0 to 39 of each TSettings. The twelve booleans after them
    // take 40 to 51, so DelayOfHint lands at 52.
    c.int32(s.NumberOfCards);
    c.int32(s.WhenRememberQuestions);
    c.int32(s.WhenRememberAnswers);
    c.int32(s.MaximumForQuestions);
    c.int32(s.MaximumForAnswers);
    c.int32(s.DelayInMilliseconds);
    c.int32(s.TimesForQuestions);
    c.int32(s.TimesForAnswers);
    c.int32(s.WhenSimultaneously0);
    c.int32(s.WhenSimultaneously00);
    c.boolean(s.QuestionsFirst);
    c.boolean(s.AnswersFirst);
    c.boolean(s.Randomly);
    c.boolean(s.Simultaneously);
    c.boolean(s.ShowPhonetic);
    c.boolean(s.TakeFromDict);
    c.boolean(s.Vibration);
    c.boolean(s.ClipboardQ);
    c.boolean(s.ClipboardA);
    c.boolean(s.ClipboardQA);
    c.boolean(s.ClipboardQAlways);
    c.boolean(s.ClipboardNothing);
    c.int32(s.DelayOfHint);
    // Boolean0 to Padding63 are eight single bytes at 56 to 63. That puts Integer1 at 64, and
    // Integer7 ends each TSettings at 92 bytes.
    c.byte(s.Boolean0);
    c.byte(s.Boolean1);
    c.byte(s.Boolean2);
    c.byte(s.Boolean3);
    c.byte(s.Boolean4);
    c.byte(s.Boolean5);
    c.byte(s.Boolean6);
    c.byte(s.Padding63);
    c.int32(s.Integer1);
    c.int32(s.Integer2);
    c.int32(s.Integer3);
    c.int32(s.Integer4);
    c.int32(s.Integer5);
    c.int32(s.Integer6);
    c.int32(s.Integer7);
}

template <typename Codec, typename View> constexpr void walkView(Codec& c, View& v)
{
    // Within a view, the two colours take offsets 0 to 7 and the texture flags take 8 and 9. The
    // 6-byte Padding10 then brings QSize to offset 16.
    c.uint32(v.TopColor);
    c.uint32(v.BottomColor);
    c.boolean(v.TopTexture);
    c.boolean(v.BottomTexture);
    c.bytes(v.Padding10);
    c.float64(v.QSize);
    c.uint32(v.QColor);
    c.byte(v.QStyles);
    // Padding29 is 3 bytes, so ASize starts at offset 32 of the view. Padding45 is also 3 bytes,
    // which puts PSize at 48 and PStyles at 60.
    c.bytes(v.Padding29);
    c.float64(v.ASize);
    c.uint32(v.AColor);
    c.byte(v.AStyles);
    c.bytes(v.Padding45);
    c.float64(v.PSize);
    c.uint32(v.PColor);
    c.byte(v.PStyles);
    c.boolean(v.WhiteIndicator);
    c.byte(v.Boolean1);
    c.byte(v.Boolean2);
    c.byte(v.Boolean3);
    c.byte(v.Boolean4);
    c.byte(v.Boolean5);
    c.byte(v.Boolean6);
    // The seven integers take offsets 68 to 95, so each view is 96 bytes.
    c.int32(v.Integer1);
    c.int32(v.Integer2);
    c.int32(v.Integer3);
    c.int32(v.Integer4);
    c.int32(v.Integer5);
    c.int32(v.Integer6);
    c.int32(v.Integer7);
}

template <typename Codec, typename Record> constexpr void walkDataRecord(Codec& c, Record& r)
{
    // Three Settings entries of 92 bytes each place LearningMode at 276. The three 96-byte views
    // then run from 280 to 568, where WindowTop begins.
    for (auto& settings : r.Settings)
        walkSettings(c, settings);
    c.int32(r.LearningMode);
    for (auto& view : r.Views)
        walkView(c, view);
    c.int32(r.WindowTop);
    c.int32(r.WindowLeft);
    c.int32(r.WindowWidth);
    c.int32(r.WindowHeight);
    c.int32(r.GeometryMark);
    c.boolean(r.EnglishInterface);
    c.boolean(r.RightToLeftTicked);
    c.boolean(r.ShowRightToLeftCheckBox);
    c.boolean(r.ShowPhoneticCheckBox);
    c.boolean(r.ShowIndicators);
    c.boolean(r.PhoneticTicked);
    // Reserved starts at 594, after the five window numbers (568 to 587) and six booleans (588 to
    // 593). Its length is whatever carries the walk on to DataRecordSize.
    c.bytes(r.Reserved);
}

// Follows a walk without touching bytes: notes where the field `target` starts and where
// the walk ends.
template <typename Field> struct Locate
{
    // target is matched by address, so it must point into the very object the walk visits.
    const Field* target = nullptr;
    // offset stays -1 when the target is never visited, which makes any offset assertion fail.
    qsizetype offset = -1;
    // end is the running byte count; after a full walk it holds the walked size.
    qsizetype end = 0;

    template <typename T> constexpr void step(const T& field, qsizetype size)
    {
        // Only fields of the target's own type are compared, because pointers to unrelated types
        // cannot be compared. For example, Locate<double> looking for QSize skips every int32
        // step.
        if constexpr (std::is_same_v<T, Field>) {
            if (&field == target)
                offset = end;
        }
        end += size;
    }
    constexpr void int32(const qint32& f) { step(f, 4); }
    constexpr void uint32(const quint32& f) { step(f, 4); }
    constexpr void float64(const double& f) { step(f, 8); }
    constexpr void boolean(const bool& f) { step(f, 1); }
    constexpr void byte(const quint8& f) { step(f, 1); }
    // A byte array counts as one field of N bytes, so selecting Reserved finds where the whole
    // array starts.
    template <std::size_t N> constexpr void bytes(const std::array<quint8, N>& f) { step(f, N); }
};

template <typename Select> constexpr qsizetype offsetInRecord(Select select)
{
    // A default-constructed record is walked only to read addresses and sizes; its values are
    // never used.
    const DataRecord record;
    const auto& field = select(record);
    // remove_cvref_t strips the const reference so that Field matches the T that step deduces.
    Locate<std::remove_cvref_t<decltype(field)>> locate{&field};
    walkDataRecord(locate, record);
    return locate.offset;
}

template <typename Record, typename Walk> constexpr qsizetype walkedSize(Walk walk)
{
    const Record record;
    // target stays null here, so offset is meaningless and only end is read.
    Locate<Record> locate;
    walk(locate, record);
    return locate.end;
}

// These tie the walks to the declared size constants. Adding, dropping or resizing a field in a
// walk without changing its constant stops the build.
static_assert(walkedSize<TSettings>([](auto& c, auto& s) { walkSettings(c, s); }) == TSettingsSize);
static_assert(walkedSize<TView>([](auto& c, auto& v) { walkView(c, v); }) == TViewSize);
static_assert(walkedSize<DataRecord>([](auto& c, auto& r) { walkDataRecord(c, r); }) ==
              DataRecordSize);
// Sample offsets cover each part of the record. Any field reordered or resized earlier in the walk
// shifts them and fails the assertion.
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Settings[0].DelayOfHint; }) == 52);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Settings[0].Integer1; }) == 64);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Settings[2].NumberOfCards; }) == 184);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.LearningMode; }) == 276);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Views[0].QSize; }) == 296);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Views[0].PStyles; }) == 340);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Views[0].Integer1; }) == 348);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Views[2].QColor; }) == 496);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.WindowTop; }) == 568);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.EnglishInterface; }) == 588);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.PhoneticTicked; }) == 593);
static_assert(offsetInRecord([](auto& r) -> auto& { return r.Reserved; }) == 594);

class Writer
{
public:
    explicit Writer(char* out) : m_out(out) {}

    void int32(qint32 v) { put(v); }
    void uint32(quint32 v) { put(v); }
    // The double's bit pattern travels as a 64-bit unsigned integer, so its byte order is swapped
    // exactly like an integer's.
    void float64(double v) { put(std::bit_cast<quint64>(v)); }
    // Any true bool is written as exactly 1.
    void boolean(bool v) { put(quint8(v ? 1 : 0)); }
    void byte(quint8 v) { put(v); }
    template <std::size_t N> void bytes(const std::array<quint8, N>& v)
    {
        for (quint8 b : v)
            put(b);
    }

private:
    template <typename T> void put(T v)
    {
        // Writes sizeof(T) bytes with no bounds check, so the buffer must hold the whole walk.
        qToLittleEndian(v, m_out);
        m_out += sizeof(T);
    }

    char* m_out;
};

class Reader
{
public:
    explicit Reader(const char* in) : m_in(in) {}

    void int32(qint32& v) { v = take<qint32>(); }
    void uint32(quint32& v) { v = take<quint32>(); }
    // Reverses Writer::float64 by turning the 64-bit pattern back into a double.
    void float64(double& v) { v = std::bit_cast<double>(take<quint64>()); }
    // Any non-zero byte reads as true; a stored 2, for example, becomes true and is written back
    // as 1.
    void boolean(bool& v) { v = take<quint8>() != 0; }
    void byte(quint8& v) { v = take<quint8>(); }
    template <std::size_t N> void bytes(std::array<quint8, N>& v)
    {
        for (quint8& b : v)
            b = take<quint8>();
    }

private:
    // There is no bounds check here; decodeDataRecord's size test keeps the walk inside the input.
    template <typename T> T take()
    {
        const T v = qFromLittleEndian<T>(m_in);
        m_in += sizeof(T);
        return v;
    }

    const char* m_in;
};

} // namespace

QByteArray encodeDataRecord(const DataRecord& record)
{
    // The buffer is zero-filled and exactly the walked size, as the static_assert proves, so the
    // walk writes every byte once.
    QByteArray bytes(DataRecordSize, '\0');
    Writer writer(bytes.data());
    walkDataRecord(writer, record);
    return bytes;
}

bool decodeDataRecord(QByteArrayView bytes, DataRecord& record)
{
    // Bytes beyond DataRecordSize are ignored.
    if (bytes.size() < DataRecordSize)
        return false;
    // Reading into a scratch record leaves record unchanged until the restore rules have run. It
    // also lets NotRestored rows take their values from the caller's record.
    DataRecord read;
    Reader reader(bytes.data());
    walkDataRecord(reader, read);
    // The settings are restored as the table says; every other field as stored.
    for (const Setting& setting : settingsTable()) {
        // A mode setting is checked in each mode, and a record-wide one once, with mode 0. A
        // colour row reads as 0 and is AsStored, so nothing is changed for it.
        for (int mode = 0; mode < (isModeSetting(setting) ? ModeCount : 1); ++mode) {
            if (setting.load == SettingLoad::NotRestored) {
                // Puts the caller's current value back over what the file held.
                setSettingValue(read, setting, mode, settingValue(record, setting, mode));
            } else if (setting.load == SettingLoad::InItemsOrDefault &&
                       !setting.items.contains(settingValue(read, setting, mode))) {
                // For example, a stored LearningMode of -1 is not among 0 .. ModeCount - 1, so it
                // becomes 0.
                setSettingValue(read, setting, mode, setting.defaultValue);
            }
        }
    }
    // The scratch record, now holding the stored fields and the restored settings, replaces the
    // caller's record whole.
    record = read;
    return true;
}
