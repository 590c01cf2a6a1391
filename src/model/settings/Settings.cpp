/*
 * Reads and writes the program's settings as keys of the single [Corvalo] section of an INI file,
 * leaving any other keys of the file alone. read fills a Settings value key by key, and each key
 * falls back to its default when it is missing. Real numbers go through readReal, which parses in
 * the C locale and rejects values outside a given range, and an out-of-range port falls back to 0.
 * write always writes the first group of keys, then passes each later key through shouldWrite, so
 * a file that never held such a key stays as it was until the value leaves its default.
 */
#include "settings/Settings.h"

#include "platform/IniFile.h"
#include "platform/NumberFormat.h"

namespace
{

// Every key read or written here lives under this one section name.
const QString kSection = QStringLiteral("Corvalo");

// Reals in the settings file are written the same way in every locale, so a
// settings file moved between machines reads the same.
double readReal(const IniFile& ini, const QString& key, double def, double low, double high)
{
    double value = def;
    const QString text = ini.readString(kSection, key, QString());
    // A missing key reads as an empty text. Either a failed parse or a value outside [low, high]
    // gives the default. The test is written as a negated range check, so a NaN also counts as out
    // of range, because every comparison with NaN is false. For example, SalaryHoursPerWeek stored
    // as 200 exceeds 168, so the result is 40.
    if (!NumberFormat::textToFloat(text, &value, QLocale::c()) || !(value >= low && value <= high))
        return def;
    return value;
}

void writeReal(IniFile& ini, const QString& key, double value)
{
    // This is the counterpart of readReal: it writes in the C locale so that readReal can parse
    // the text back on any machine.
    ini.writeString(kSection, key, NumberFormat::formatGeneral(value, QLocale::c()));
}

// Keys the released program never wrote appear in the file only once they
// differ from their defaults (or are there already).
bool shouldWrite(const IniFile& ini, const QString& key, bool isDefault)
{
    // For example, SoundCues is false and absent from the file, so isDefault is true, hasKey is
    // false, and nothing is written. Once the key is in the file, it is rewritten even at its
    // default, so turning an option back off is recorded rather than left at its old value.
    return !isDefault || ini.hasKey(kSection, key);
}

} // namespace

Settings Settings::read(const IniFile& ini, const QString& defaultMeeting)
{
    Settings s;
    // When the file names no meeting, the caller's defaultMeeting is used.
    s.currentFile = ini.readString(kSection, QStringLiteral("CurrentFile"), defaultMeeting);
    s.currency = ini.readString(kSection, QStringLiteral("Currency"), QStringLiteral("$"));
    s.showFileName = ini.readBool(kSection, QStringLiteral("ShowFileName"), false);
    s.autoReset = ini.readBool(kSection, QStringLiteral("AutoReset"), false);
    s.decimals = ini.readInteger(kSection, QStringLiteral("Decimals"), 2);
    // write stores int(displayMode), so this conversion must map the same numbers back.
    s.displayMode = meterDisplayFromNumber(ini.readInteger(kSection, QStringLiteral("DispMode"), 0));
    s.useAgenda = ini.readBool(kSection, QStringLiteral("UseAgenda"), false);
    s.budgetWarnings = ini.readBool(kSection, QStringLiteral("BudgetWarnings"), true);
    s.keepMeetingHistory = ini.readBool(kSection, QStringLiteral("KeepMeetingHistory"), true);
    s.hideHourlyCosts = ini.readBool(kSection, QStringLiteral("HideHourlyCosts"), false);
    s.soundCues = ini.readBool(kSection, QStringLiteral("SoundCues"), false);
    s.salary.perMonth = ini.readBool(kSection, QStringLiteral("SalaryPerMonth"), false);
    s.salary.hoursPerWeek = readReal(ini, QStringLiteral("SalaryHoursPerWeek"), 40, 0.01, 168);
    s.salary.weeksPerYear = readReal(ini, QStringLiteral("SalaryWeeksPerYear"), 46, 0.01, 53);
    s.salary.onCosts = readReal(ini, QStringLiteral("SalaryOnCosts"), 0, 0, 1000);
    s.liveViewPort = ini.readInteger(kSection, QStringLiteral("LiveViewPort"), 0);
    // Any port outside 0..65535 becomes 0, the value that write treats as the default.
    if (s.liveViewPort < 0 || s.liveViewPort > 65535)
        s.liveViewPort = 0;
    s.liveViewNetwork = ini.readBool(kSection, QStringLiteral("LiveViewNetwork"), false);
    s.liveViewWriteText = ini.readBool(kSection, QStringLiteral("LiveViewWriteText"), false);
    s.liveViewTextFile = ini.readString(kSection, QStringLiteral("LiveViewTextFile"), QString());
    s.speakingTime = ini.readBool(kSection, QStringLiteral("SpeakingTime"), false);
    s.liveViewSpeakingShares =
        ini.readBool(kSection, QStringLiteral("LiveViewSpeakingShares"), false);
    s.summaryAgenda = ini.readBool(kSection, QStringLiteral("SummaryAtEndAgenda"), true);
    s.summarySimple = ini.readBool(kSection, QStringLiteral("SummaryAtEndSimple"), false);
    s.projectedEnd = ini.readBool(kSection, QStringLiteral("ProjectedEnd"), false);
    return s;
}

void Settings::write(IniFile& ini) const
{
    // An empty current file is stored under this fixed name rather than as an empty value.
    ini.writeString(kSection, QStringLiteral("CurrentFile"),
                    currentFile.isEmpty() ? QStringLiteral("Default.kq") : currentFile);
    ini.writeString(kSection, QStringLiteral("Currency"), currency);
    ini.writeBool(kSection, QStringLiteral("ShowFileName"), showFileName);
    ini.writeBool(kSection, QStringLiteral("AutoReset"), autoReset);
    ini.writeInteger(kSection, QStringLiteral("Decimals"), decimals);
    ini.writeInteger(kSection, QStringLiteral("DispMode"), int(displayMode));
    ini.writeBool(kSection, QStringLiteral("UseAgenda"), useAgenda);
    ini.writeBool(kSection, QStringLiteral("BudgetWarnings"), budgetWarnings);
    ini.writeBool(kSection, QStringLiteral("KeepMeetingHistory"), keepMeetingHistory);
    ini.writeBool(kSection, QStringLiteral("SalaryPerMonth"), salary.perMonth);
    writeReal(ini, QStringLiteral("SalaryHoursPerWeek"), salary.hoursPerWeek);
    writeReal(ini, QStringLiteral("SalaryWeeksPerYear"), salary.weeksPerYear);
    writeReal(ini, QStringLiteral("SalaryOnCosts"), salary.onCosts);
    // Each isDefault argument below states whether the value equals its default. HideHourlyCosts
    // defaults to false, so !hideHourlyCosts is the test.
    if (shouldWrite(ini, QStringLiteral("HideHourlyCosts"), !hideHourlyCosts))
        ini.writeBool(kSection, QStringLiteral("HideHourlyCosts"), hideHourlyCosts);
    if (shouldWrite(ini, QStringLiteral("SoundCues"), !soundCues))
        ini.writeBool(kSection, QStringLiteral("SoundCues"), soundCues);
    if (shouldWrite(ini, QStringLiteral("LiveViewPort"), liveViewPort == 0))
        ini.writeInteger(kSection, QStringLiteral("LiveViewPort"), liveViewPort);
    if (shouldWrite(ini, QStringLiteral("LiveViewNetwork"), !liveViewNetwork))
        ini.writeBool(kSection, QStringLiteral("LiveViewNetwork"), liveViewNetwork);
    if (shouldWrite(ini, QStringLiteral("LiveViewWriteText"), !liveViewWriteText))
        ini.writeBool(kSection, QStringLiteral("LiveViewWriteText"), liveViewWriteText);
    if (shouldWrite(ini, QStringLiteral("LiveViewTextFile"), liveViewTextFile.isEmpty()))
        ini.writeString(kSection, QStringLiteral("LiveViewTextFile"), liveViewTextFile);
    if (shouldWrite(ini, QStringLiteral("SpeakingTime"), !speakingTime))
        ini.writeBool(kSection, QStringLiteral("SpeakingTime"), speakingTime);
    if (shouldWrite(ini, QStringLiteral("LiveViewSpeakingShares"), !liveViewSpeakingShares))
        ini.writeBool(kSection, QStringLiteral("LiveViewSpeakingShares"), liveViewSpeakingShares);
    // SummaryAtEndAgenda defaults to true, so the value itself is the isDefault test. When it is
    // true, nothing is written unless the key is already there; when it is false, it is always
    // written.
    if (shouldWrite(ini, QStringLiteral("SummaryAtEndAgenda"), summaryAgenda))
        ini.writeBool(kSection, QStringLiteral("SummaryAtEndAgenda"), summaryAgenda);
    if (shouldWrite(ini, QStringLiteral("SummaryAtEndSimple"), !summarySimple))
        ini.writeBool(kSection, QStringLiteral("SummaryAtEndSimple"), summarySimple);
    if (shouldWrite(ini, QStringLiteral("ProjectedEnd"), !projectedEnd))
        ini.writeBool(kSection, QStringLiteral("ProjectedEnd"), projectedEnd);
}
