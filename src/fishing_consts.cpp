#include "fishing_consts.h"
