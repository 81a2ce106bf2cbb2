// SPDX-License-Identifier: GPL-3.0-or-later
#include "generic/make_code_texts.h"

#include "diag/trouble_code_texts.h"
#include "obd/manufacturer_ids.h"

namespace MakeCodeTexts {

ReportCode::MakeTexts forVin(const QString& vin) {
    if (!ManufacturerIds::isToyota(vin))
        return {};
    return [](TroubleCode::Code code) { return description(code); };
}

QString description(TroubleCode::Code code) {
    const QString name = TroubleCode::name(code);
    // The table is indexed by the code's four digits read as a decimal number: a code with
    // hexadecimal letters has no entry.
    bool decimal = false;
    const int index = name.mid(1).toInt(&decimal, 10);
    if (!decimal)
        return QString();
    // Each text begins with a space, its own letter and digits, and a space: a code whose letter
    // is not the table's (B2785 is not P2785) has no text here.
    const QString text = TroubleCodeTexts::text(index);
    const QString lead = QLatin1Char(' ') + name + QLatin1Char(' ');
    return text.startsWith(lead) ? text.mid(lead.size()).trimmed() : QString();
}

} // namespace MakeCodeTexts
