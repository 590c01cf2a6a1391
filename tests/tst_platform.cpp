// Number formatting, number conversion and the settings file format.
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"

#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Qt Test runs each private slot as a test. A slot named X_data supplies rows that slot X reads
// with QFETCH, so each pair must keep its column names and types matching.
class PlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void pattern_data();
    void pattern();
    void patternWithLocale_data();
    void patternWithLocale();
    void general_data();
    void general();
    void textToFloat_data();
    void textToFloat();
    void textToInt_data();
    void textToInt();
    void readingIgnoresTheCLibraryLocale();
    void halfEven_data();
    void halfEven();

    void iniValues_data();
    void iniValues();
    void iniEmptyValueIsNotDefault();
    void iniWritesInOrderWithCrLf();
    void iniReadsWindows1252();
    void iniRoundTripKeepsText();
};

// The rows require formatFloat to round half away from zero to the pattern's decimal count, and to
// group by thousands only when the pattern has "###,##0". Rounding must happen before grouping:
// 999.995 becomes 1000.00 and only then gains its separator.
void PlatformTest::pattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 decimals") << "###,##0" << 12.3456 << "12";
    QTest::newRow("2 decimals") << "###,##0.00" << 12.3456 << "12.35";
    QTest::newRow("4 decimals") << "###,##0.0000" << 12.3456 << "12.3456";
    QTest::newRow("zero 0") << "###,##0" << 0.0 << "0";
    QTest::newRow("zero 2") << "###,##0.00" << 0.0 << "0.00";
    QTest::newRow("25 at 4") << "###,##0.0000" << 25.0 << "25.0000";
    QTest::newRow("grouping") << "###,##0.00" << 12345.5 << "12,345.50";
    QTest::newRow("two groups") << "###,##0.000" << 1234567.891 << "1,234,567.891";
    QTest::newRow("exactly 1000") << "###,##0" << 1000.0 << "1,000";
    QTest::newRow("999.995 rounds up a group") << "###,##0.00" << 999.995 << "1,000.00";
    // As a binary double, 2.675 is slightly below 2.675, so rounding the stored binary value would
    // give 2.67, but this row requires 2.68. 0.125 is exact in binary, so that row is a true tie.
    QTest::newRow("half away 2.675") << "###,##0.00" << 2.675 << "2.68";
    QTest::newRow("half away 0.125") << "###,##0.00" << 0.125 << "0.13";
    QTest::newRow("half away 0.5 to 0") << "###,##0" << 0.5 << "1";
    QTest::newRow("half away 2.5 to 0") << "###,##0" << 2.5 << "3";
    QTest::newRow("negative") << "###,##0.00" << -1234.5 << "-1,234.50";
    QTest::newRow("negative half") << "###,##0" << -2.5 << "-3";
    // -0.001 rounds to zero at two decimals, and the row requires no minus sign on the result.
    QTest::newRow("negative rounds to zero") << "###,##0.00" << -0.001 << "0.00";
    QTest::newRow("plain no grouping") << "0.00" << 12345.5 << "12345.50";
    QTest::newRow("plain 0") << "0" << 25.4 << "25";
    QTest::newRow("plain 1") << "0.0" << 0.05 << "0.1";
    // At four decimals, 0.00004 is below half of the last place, so only zeros remain.
    QTest::newRow("tiny") << "###,##0.0000" << 0.00004 << "0.0000";
    QTest::newRow("large") << "###,##0" << 1e12 << "1,000,000,000,000";
}

void PlatformTest::pattern()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The locale is fixed to US English, so comma and point are the expected separators whatever
    // the machine's own locale is.
    QCOMPARE(
        NumberFormat::formatFloat(pattern, value, QLocale(QLocale::English, QLocale::UnitedStates)),
        expected);
}

// These rows use the same grouped pattern, so output must take the locale's own group and decimal
// characters, non-ASCII ones included. The French row also shows the third decimal being rounded
// away: 1234567.891 becomes ,89.
void PlatformTest::patternWithLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << "de_DE" << 12345.5 << "12.345,50";
    QTest::newRow("French") << "fr_FR" << 1234567.891 << QStringLiteral("1\u202F234\u202F567,89");
    QTest::newRow("Swiss") << "de_CH" << 1234.5 << QStringLiteral("1\u2019234.50");
}

void PlatformTest::patternWithLocale()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const QLocale l(locale);
    QCOMPARE(NumberFormat::formatFloat(QStringLiteral("###,##0.00"), value, l), expected);
}

// Up to 15 significant digits are kept. The rows put the switch to "E" notation between
// 999999999999999 and 1e15, and between 0.00001 and 0.000001. 0.1 + 0.2 is 0.30000000000000004 as
// a double, and cutting to 15 digits gives 0.3.
void PlatformTest::general_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("1000") << 1000.0 << "1000";
    QTest::newRow("1e15") << 1e15 << "1E15";
    QTest::newRow("1.5e20") << 1.5e20 << "1.5E20";
    QTest::newRow("below 1e15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("0.000001") << 0.000001 << "1E-6";
    QTest::newRow("0.00001") << 0.00001 << "0.00001";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("negative tiny") << -0.0000025 << "-2.5E-6";
    QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("cost") << 1234.5678 << "1234.5678";
}

void PlatformTest::general()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::formatGeneral(value, QLocale(QLocale::English)), expected);
    // No expected text holds a group separator, so the German form can be derived by swapping the
    // point for a comma: "1.5E20" becomes "1,5E20", and the exponent letter stays "E".
    QString comma = expected;
    comma.replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(NumberFormat::formatGeneral(value, QLocale(QLocale::German)), comma);
}

// The rows allow blanks around the number and an exponent. They reject hex, "nan", "1e999" (which
// overflows to infinity) and a second decimal point.
void PlatformTest::textToFloat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "en"
                           << "25" << true << 25.0;
    QTest::newRow("decimals") << "en"
                              << "12.5" << true << 12.5;
    QTest::newRow("blanks") << "en"
                            << " 7.25 " << true << 7.25;
    QTest::newRow("negative") << "en"
                              << "-3" << true << -3.0;
    QTest::newRow("exponent") << "en"
                              << "1E-6" << true << 1e-6;
    QTest::newRow("letters") << "en"
                             << "abc" << false << 0.0;
    QTest::newRow("empty") << "en"
                           << "" << false << 0.0;
    QTest::newRow("inf") << "en"
                         << "1e999" << false << 0.0;
    QTest::newRow("nan") << "en"
                         << "nan" << false << 0.0;
    QTest::newRow("hex") << "en"
                         << "0x10" << false << 0.0;
    QTest::newRow("two points") << "en"
                                << "1.2.3" << false << 0.0;
    QTest::newRow("a cent exactly") << "en"
                                    << "1234.01" << true << 1234.01;

    // Grouping is optional; where typed it must group the whole part by thousands.
    QTest::newRow("en grouped") << "en"
                                << "1,234.5" << true << 1234.5;
    QTest::newRow("en two groups") << "en"
                                   << "-1,234,567.89" << true << -1234567.89;
    QTest::newRow("en comma where point") << "en"
                                          << "12,5" << false << 0.0;
    QTest::newRow("en group of four") << "en"
                                      << "1,2345" << false << 0.0;
    QTest::newRow("en group in decimals") << "en"
                                          << "1.234,5" << false << 0.0;
    QTest::newRow("en group first") << "en"
                                    << ",123" << false << 0.0;
    QTest::newRow("en group last") << "en"
                                   << "123," << false << 0.0;
    // In German the roles swap: "1.234" reads as 1234, and "12.5" fails because a point followed
    // by one digit is not a three-digit group.
    QTest::newRow("de comma") << "de_DE"
                              << "12,5" << true << 12.5;
    QTest::newRow("de grouped") << "de_DE"
                                << "1.234,5" << true << 1234.5;
    QTest::newRow("de grouped whole") << "de_DE"
                                      << "1.234" << true << 1234.0;
    QTest::newRow("de point where comma") << "de_DE"
                                          << "12.5" << false << 0.0;
    QTest::newRow("de whole") << "de_DE"
                              << "12" << true << 12.0;
    QTest::newRow("de exponent") << "de_DE"
                                 << "1,5E3" << true << 1500.0;
    // French treats the narrow no-break space, the plain space and the no-break space alike as
    // group separators. A point is refused as the decimal mark, and a space after the decimal
    // comma fails.
    QTest::newRow("fr narrow space") << "fr_FR" << QStringLiteral("1\u202F234,5") << true << 1234.5;
    QTest::newRow("fr plain space") << "fr_FR"
                                    << "1 234,5" << true << 1234.5;
    QTest::newRow("fr no-break space")
        << "fr_FR" << QStringLiteral("1\u00A0234,5") << true << 1234.5;
    QTest::newRow("fr point") << "fr_FR"
                              << "1234.5" << false << 0.0;
    QTest::newRow("fr space in decimals") << "fr_FR"
                                          << "1,234 5" << false << 0.0;
    // Swiss German accepts both the ASCII and the typographic apostrophe for grouping, and it uses
    // a point for decimals, so "12,5" fails.
    QTest::newRow("de_CH apostrophe") << "de_CH"
                                      << "1'234.5" << true << 1234.5;
    QTest::newRow("de_CH typographic apostrophe")
        << "de_CH" << QStringLiteral("1\u2019234.5") << true << 1234.5;
    QTest::newRow("de_CH comma") << "de_CH"
                                 << "12,5" << false << 0.0;
    QTest::newRow("sv space") << "sv_SE"
                              << "12 345,5" << true << 12345.5;
    // The Unicode minus sign and the ASCII hyphen-minus are both accepted as the sign, but a blank
    // between the sign and the digits is not.
    QTest::newRow("sv minus sign") << "sv_SE" << QStringLiteral("\u22123,5") << true << -3.5;
    QTest::newRow("sv hyphen minus") << "sv_SE"
                                     << "-3,5" << true << -3.5;
    QTest::newRow("sv space after sign") << "sv_SE"
                                         << "- 3,5" << false << 0.0;
    // Arabic-Indic digits and the Arabic decimal separator must be read through the locale, giving
    // 12.5.
    QTest::newRow("ar own digits")
        << "ar_EG" << QStringLiteral("\u0661\u0662\u066B\u0665") << true << 12.5;
}

void PlatformTest::textToFloat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    double v = 0;
    QCOMPARE(NumberFormat::textToFloat(text, &v, QLocale(locale)), ok);
    // v is checked only on success, so these rows carry 0 as a placeholder, and what the call
    // leaves in v after a failure is never tested.
    if (ok)
        QCOMPARE(v, value);
}

// The integer reader accepts a leading plus, blanks and locale grouping. It rejects a fraction
// ("1,5" in German) and exponent form. 2147483647 is the largest 32-bit signed int, so one more
// must fail rather than wrap.
void PlatformTest::textToInt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "en"
                           << " +7 " << true << 7;
    QTest::newRow("en grouped") << "en"
                                << "1,000" << true << 1000;
    QTest::newRow("de grouped") << "de_DE"
                                << "-1.000" << true << -1000;
    QTest::newRow("de fraction") << "de_DE"
                                 << "1,5" << false << 0;
    QTest::newRow("fr grouped") << "fr_FR"
                                << "2 000" << true << 2000;
    QTest::newRow("largest") << "en"
                             << "2,147,483,647" << true << 2147483647;
    QTest::newRow("beyond 32 bits") << "en"
                                    << "2147483648" << false << 0;
    QTest::newRow("exponent") << "en"
                              << "1E3" << false << 0;
}

void PlatformTest::textToInt()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    int v = 0;
    QCOMPARE(NumberFormat::textToInt(text, &v, QLocale(locale)), ok);
    if (ok)
        QCOMPARE(v, value);
}

// Qt sets the C library's locale from the environment; a reader that asked it
// would stop at the point in a decimal-comma region and drop the cents.
void PlatformTest::readingIgnoresTheCLibraryLocale()
{
    // The locale name is copied, because the pointer setlocale returns may be overwritten by the
    // next setlocale call. It is restored after the loop so later tests see the original locale.
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    // A decimal-comma C locale and a point locale are tried in turn, so the results cannot depend
    // on which one is active.
    for (const char* name : {"de_DE.UTF-8", "C.UTF-8"}) {
        QVERIFY2(std::setlocale(LC_ALL, name), name);
        double v = 0;
        QVERIFY(NumberFormat::plainToFloat(u"1234.56", &v));
        QCOMPARE(v, 1234.56);
        QVERIFY(NumberFormat::fileTextToFloat(u"1234.56", &v));
        QCOMPARE(v, 1234.56);
        // fileTextToFloat accepts either a point or a comma as the decimal mark, and both give
        // 1234.56.
        QVERIFY(NumberFormat::fileTextToFloat(u"1234,56", &v));
        QCOMPARE(v, 1234.56);
        QVERIFY(
            NumberFormat::textToFloat(QStringLiteral("1,234.56"), &v, QLocale(QLocale::English)));
        QCOMPARE(v, 1234.56);
        QVERIFY(
            NumberFormat::textToFloat(QStringLiteral("1.234,56"), &v, QLocale(QLocale::German)));
        QCOMPARE(v, 1234.56);
        // Formatting must ignore the C locale too: English yields a point, and German yields a
        // comma with exponent form.
        QCOMPARE(NumberFormat::formatGeneral(1234.56, QLocale(QLocale::English)),
                 QStringLiteral("1234.56"));
        QCOMPARE(NumberFormat::formatGeneral(-2.5e-7, QLocale(QLocale::German)),
                 QStringLiteral("-2,5E-7"));
    }
    std::setlocale(LC_ALL, before.constData());
}

// Ties go to the nearest even integer: 62.5 to 62, 187.5 to 188, -2.5 to -2, -3.5 to -4. Values
// that are not ties round to the nearest integer, so 2.6 becomes 3.
void PlatformTest::halfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("62.5") << 62.5 << 62LL;
    QTest::newRow("112.5") << 112.5 << 112LL;
    QTest::newRow("187.5") << 187.5 << 188LL;
    QTest::newRow("0.5") << 0.5 << 0LL;
    QTest::newRow("1.5") << 1.5 << 2LL;
    QTest::newRow("75") << 75.0 << 75LL;
    QTest::newRow("2.4") << 2.4 << 2LL;
    QTest::newRow("2.6") << 2.6 << 3LL;
    QTest::newRow("-2.5") << -2.5 << -2LL;
    QTest::newRow("-3.5") << -3.5 << -4LL;
}

void PlatformTest::halfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(NumberFormat::roundHalfEven(value), expected);
}

// readInteger takes signed decimal and 0x/0X hex, and returns the default -1 for a bare "0x",
// letters, an empty value or trailing text. No row parses to -1, so the default stays
// distinguishable.
void PlatformTest::iniValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << "3" << 3;
    QTest::newRow("hex") << "0x3" << 3;
    QTest::newRow("hex upper") << "0X1F" << 31;
    QTest::newRow("bare 0x") << "0x" << -1;
    QTest::newRow("negative") << "-4" << -4;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("trailing text") << "7 days" << -1;
    QTest::newRow("seven") << "7" << 7;
}

void PlatformTest::iniValues()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // An IniFile with an empty path is filled from text by parse, so no file is touched. This text
    // uses CRLF line ends.
    IniFile ini(QString{});
    ini.parse(QStringLiteral("[Corvalo]\r\nDecimals=") + text + QStringLiteral("\r\n"));
    QCOMPARE(ini.readInteger(QStringLiteral("Corvalo"), QStringLiteral("Decimals"), -1), expected);
    // readBool is expected to be true for any value that parses to a nonzero integer: "-4" gives
    // true, and unparseable text falls back to false.
    QCOMPARE(ini.readBool(QStringLiteral("Corvalo"), QStringLiteral("Decimals"), false),
             expected != -1 && expected != 0);
}

// A key that is present with an empty value must return an empty string, not the default; only a
// missing key gives "$". This text uses bare LF line ends, so parse must handle both kinds.
void PlatformTest::iniEmptyValueIsNotDefault()
{
    IniFile ini(QString{});
    ini.parse(QStringLiteral("[Corvalo]\nCurrency=\n"));
    QCOMPARE(
        ini.readString(QStringLiteral("Corvalo"), QStringLiteral("Currency"), QStringLiteral("$")),
        QString(""));
    QCOMPARE(
        ini.readString(QStringLiteral("Corvalo"), QStringLiteral("Missing"), QStringLiteral("$")),
        QStringLiteral("$"));
}

// The expected bytes show keys saved in the order they were first written, with rewriting B
// keeping its place, true stored as "1", CRLF endings and no trailing blank line. B's euro value
// is replaced before save, so its encoding is never exercised here.
void PlatformTest::iniWritesInOrderWithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    IniFile ini(path);
    ini.writeString(QStringLiteral("Corvalo"), QStringLiteral("B"), QStringLiteral("\u20AC"));
    ini.writeInteger(QStringLiteral("Corvalo"), QStringLiteral("A"), 7);
    ini.writeBool(QStringLiteral("Corvalo"), QStringLiteral("C"), true);
    ini.writeInteger(QStringLiteral("Corvalo"), QStringLiteral("B"), 2); // keeps its place
    ini.save();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Corvalo]\r\nB=2\r\nA=7\r\nC=1\r\n"));
}

void PlatformTest::iniReadsWindows1252()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.ini"));
    // Raw bytes are written, and they are not valid UTF-8, so the reader must decode them as
    // Windows-1252.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Corvalo]\r\nCurrency=\x80\r\nName=\xA3\r\n"); // euro and pound in Windows-1252
    f.close();
    IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("Corvalo"), QStringLiteral("Currency"), QString()),
             QStringLiteral("\u20AC"));
    QCOMPARE(ini.readString(QStringLiteral("Corvalo"), QStringLiteral("Name"), QString()),
             QStringLiteral("\u00A3"));
}

void PlatformTest::iniRoundTripKeepsText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.ini"));
    {
        IniFile ini(path);
        // The value contains " = " and non-ASCII letters. The reader must split the line only at
        // the first '=' and bring the value back unchanged.
        ini.writeString(QStringLiteral("Corvalo"), QStringLiteral("CurrentFile"),
                        QStringLiteral("/home/zoë/Meetings/Wöchentlich = 1.kq"));
        ini.writeString(QStringLiteral("Corvalo"), QStringLiteral("Currency"),
                        QStringLiteral("\u00A5"));
        ini.save();
    }
    IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("Corvalo"), QStringLiteral("CurrentFile"), QString()),
             QStringLiteral("/home/zoë/Meetings/Wöchentlich = 1.kq"));
    QCOMPARE(ini.readString(QStringLiteral("Corvalo"), QStringLiteral("Currency"), QString()),
             QStringLiteral("\u00A5"));
}

// This builds main around a QCoreApplication, with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
