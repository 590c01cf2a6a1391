#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// A settings file of the classic profile form: "[section]" lines followed by
// "key=value" lines. Keys keep the order in which they were first written.
// Written as UTF-8 with CR LF; a file that is not valid UTF-8 is read as
// Windows-1252, so a settings file from an older Windows program still reads.
class IniFile
{
public:
    // The largest settings file read; a larger one, or one that is not a
    // regular file (a named pipe would hang the start), reads as no file.
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

    // Reads the file if it exists. Reading and saving remove the temporary
    // files that an interrupted save left beside it.
    explicit IniFile(const QString& path);

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "0x"/"0X" (longer than two characters);
    // anything else gives the default.
    int readInteger(const QString& section, const QString& key, int def) const;
    // Read as an integer; non-zero is true.
    bool readBool(const QString& section, const QString& key, bool def) const;

    bool hasKey(const QString& section, const QString& key) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Writes the whole file at once; throws CorvaloError on failure.
    void save() const;

    static QString decode(const QByteArray& bytes);
    void parse(const QString& text);
    QByteArray serialize() const;

private:
    // Names compare without regard to case; the indexes find them at once,
    // so that reading a file is linear in its size.
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
        QHash<QString, int> index; // folded key -> entry
        const QPair<QString, QString>* entry(const QString& key) const;
    };
    static QString folded(const QString& name) { return name.toCaseFolded(); }
    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);

    QString m_path;
    QList<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded name -> section
};
