// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "obd/obd_report.h"
#include "obd/trouble_code.h"

#include <QString>

// The make's own code texts (the table of the trouble-code screens) for the generic code lists:
// a manufacturer-specific code means what this table says only on a car of that make.
namespace MakeCodeTexts {

// The texts for the car whose VIN is `vin`; none (no make texts) unless the VIN names TOYOTA.
ReportCode::MakeTexts forVin(const QString& vin);
// The table's description of `code` without the code itself, in the language in use; empty
// when the table has none for it (its letter and four digits must be the table's).
QString description(TroubleCode::Code code);

} // namespace MakeCodeTexts
