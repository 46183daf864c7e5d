#include "fpenv.h"
