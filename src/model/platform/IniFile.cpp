/*
 * Holds a profile-style settings file in memory as ordered sections of ordered key/value pairs,
 * each list paired with a case-folded hash of positions, and writes it back whole. The constructor
 * fills it through decode and parse; reads go through find and entry, writes through findOrAdd, so
 * a section or key met again in other case lands on the first one. Nothing reaches the disk until
 * save.
 */
#include "platform/IniFile.h"

#include "platform/Error.h"
#include "platform/InputFile.h"
#include "platform/NumberFormat.h"
#include "platform/WholeFile.h"

#include <QStringDecoder>

namespace
{

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

IniFile::IniFile(const QString& path) : m_path(path)
{
    if (path.isEmpty())
        return;
    // Temporary files of a save that was cut short go.
    WholeFile::removeLeftovers(path);
    // A missing file is just empty; a folder, pipe or oversized file reaches read, which throws,
    // and the catch below leaves the defaults.
    if (InputFile::kindOf(path, true) == InputFile::Kind::Missing)
        return;
    try {
        parse(decode(InputFile::read(path, MaxBytes)));
    } catch (const CorvaloError&) {
        // Settings that cannot be read are no settings: the defaults apply.
    }
}

QString IniFile::decode(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    // Text is kept only when all of it is valid UTF-8; one bad byte sends the whole file down the
    // single-byte path below.
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(data.size());
    for (char c : std::as_const(data)) {
        const uchar u = uchar(c);
        // Each byte becomes one character: bytes 0x80 to 0x9F go through the table, every other
        // byte keeps its own code point, so 0xE9 gives U+00E9.
        text += (u >= 0x80 && u < 0xA0) ? QChar(kCp1252High[u - 0x80]) : QChar(u);
    }
    return text;
}

void IniFile::parse(const QString& text)
{
    m_sections.clear();
    m_sectionIndex.clear();
    Section* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // A repeated header, in any case, reopens the first section of that name, so its keys
            // join the earlier ones.
            current = &findOrAdd(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Key lines before the first header and lines without '=' are dropped; the split is at the
        // first '=', so 'a=b=c' gives key 'a' and value 'b=c'.
        if (!current || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The first occurrence of a key wins, as profile readers do.
        const QString k = folded(key);
        if (current->index.contains(k))
            continue;
        current->index.insert(k, int(current->entries.size()));
        current->entries.append({key, line.mid(eq + 1).trimmed()});
    }
}

const QPair<QString, QString>* IniFile::Section::entry(const QString& key) const
{
    const auto it = index.constFind(folded(key));
    return it == index.constEnd() ? nullptr : &entries[it.value()];
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    const auto it = m_sectionIndex.constFind(folded(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

IniFile::Section& IniFile::findOrAdd(const QString& section)
{
    const QString k = folded(section);
    const auto it = m_sectionIndex.constFind(k);
    if (it != m_sectionIndex.constEnd())
        return m_sections[it.value()];
    m_sectionIndex.insert(k, int(m_sections.size()));
    m_sections.append(Section{section, {}, {}});
    return m_sections.last();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    if (const Section* s = find(section))
        if (const auto* e = s->entry(key))
            return e->second;
    return def;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    const Section* s = find(section);
    return s && s->entry(key);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    // A missing key reads as empty text, which neither form accepts, so the default comes back.
    const QString t = readString(section, key, QString()).trimmed();
    if (t.size() > 2 && (t.startsWith(QLatin1String("0x")) || t.startsWith(QLatin1String("0X")))) {
        bool ok = false;
        const qulonglong v = t.mid(2).toULongLong(&ok, 16);
        // A hex value up to 0xFFFFFFFF wraps into int: '0xFFFFFFFF' gives -1 and '0x80000000'
        // gives INT_MIN; anything larger gives the default.
        return ok && v <= 0xFFFFFFFFull ? int(quint32(v)) : def;
    }
    int v = def;
    return NumberFormat::plainToInt(t, &v) ? v : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    // The default goes in as 1 or 0, so text such as 'true' that is no number gives back def.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section& s = findOrAdd(section);
    // A value is one line: line breaks would split it into keys of their own.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString k = folded(key);
    const auto it = s.index.constFind(k);
    // A key already there keeps its first spelling and its place; only the value changes.
    if (it != s.index.constEnd()) {
        s.entries[it.value()].second = v;
        return;
    }
    s.index.insert(k, int(s.entries.size()));
    s.entries.append({key, v});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::serialize() const
{
    QString out;
    for (const Section& s : m_sections) {
        // Every section is written, even one with no keys, in its first-met spelling; values go
        // out unquoted.
        out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const auto& e : s.entries)
            out += e.first + QLatin1Char('=') + e.second + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

void IniFile::save() const
{
    WholeFile::removeLeftovers(m_path);
    WholeFile::write(m_path, serialize());
}
