#pragma once
#include "base/ida.h"
