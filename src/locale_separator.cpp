#include "locale_separator.h"
