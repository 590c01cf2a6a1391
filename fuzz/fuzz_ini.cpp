// Feeds arbitrary bytes to the settings file reader.
#include "platform/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The settings reader gets an empty path, so its text comes only from the fuzzed bytes passed
    // through decode and parse.
    IniFile ini{QString()};
    ini.parse(IniFile::decode(QByteArray(reinterpret_cast<const char*>(data), int(size))));
    const QString section = QStringLiteral("Corvalo");
    for (const char* key : {"CurrentFile", "Currency", "ShowFileName", "AutoReset", "Decimals",
                            "DispMode", "UseAgenda"}) {
        // Each key is read as a string, an integer and a bool, so every typed reader meets
        // whatever text the input left under it.
        ini.readString(section, QLatin1String(key), QString());
        ini.readInteger(section, QLatin1String(key), 2);
        ini.readBool(section, QLatin1String(key), false);
    }
    // A write followed by serialize runs the writer over whatever the fuzzed text built.
    ini.writeString(section, QStringLiteral("Currency"), QStringLiteral("$"));
    (void)ini.serialize();
    return 0;
}
