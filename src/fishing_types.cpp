#include "fishing_types.h"
