#pragma once

#include <QString>

namespace quovix {

// Longest value a read returns; longer stored values are cut to their first 254 characters.
inline constexpr int kMaxIniValueLength = 254;

// Reads `key` of `section` in the profile-format file `file`. Section and key names are
// matched without regard to letter case and surrounding blanks; the value comes back without
// surrounding blanks. A missing or unreadable file, section or key gives `defaultValue`; a
// key present with an empty value gives empty text.
QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& defaultValue);

// Stores `value` under `section`/`key` of `file`, creating file, section and key as needed.
// Carriage returns and line feeds in `value` become blanks. Every other line of the file
// survives. The file is replaced atomically, so an interrupted write leaves the previous
// file whole. A missing folder or a file that cannot be written: nothing happens, nothing is
// reported.
void WriteIni(const QString& file, const QString& section, const QString& key, const QString& value);

}  // namespace quovix
