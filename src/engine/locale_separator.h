#pragma once
// The decimal separator of the user's locale, as the environment names it
// (LC_ALL, then LC_NUMERIC, then LANG): de_DE gives the comma, C the point.

namespace squamora {

char DecimalSeparatorFromEnvironment();

}  // namespace squamora
