# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Squamora: the two set-up commands are `make run` and `make test`.

BUILD       ?= build
BUILD_ASAN  ?= build-asan
BUILD_FUZZ  ?= build-fuzz
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 600
# make monkey: one seed of EVENTS events, or, given MINUTES, seed after seed
# of EVENTS events each (fewer by default) until the minutes are up.
ifneq ($(MINUTES),)
EVENTS      ?= 20000
endif
EVENTS      ?= 200000
SEED        ?= 1
# Freed memory is filled, so that a stale pointer read inside Qt, which the
# sanitizers do not see, ends the test at once instead of reading old values.
ASAN_ENV     = ASAN_OPTIONS=max_free_fill_size=65536:free_fill_byte=165 UBSAN_OPTIONS=print_stacktrace=1

BUILD_PACKAGES = g++ cmake make pkg-config libgtest-dev qt6-base-dev qt6-base-dev-tools \
                 qt6-translations-l10n libjpeg62-turbo-dev zlib1g-dev libxcb1-dev libsqlite3-dev libxlsxwriter-dev \
                 dpkg-dev file
TEST_PACKAGES  = desktop-file-utils appstream python3 locales xvfb xauth openbox xdotool x11-utils \
                 lintian weston qt6-wayland at-spi2-core python3-pyatspi dbus reuse poppler-utils xclip
RUN_PACKAGES   = qt6-qpa-plugins fonts-liberation2
FUZZ_PACKAGES  = clang libclang-rt-14-dev
BENCH_PACKAGES = xvfb xauth x11-utils dbus sqlite3 valgrind
ART_PACKAGES   = imagemagick python3

.PHONY: all deps build run test check test-asan format fuzz fuzz-merge fuzz-build monkey bench package artwork clean

all: build

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES) $(RUN_PACKAGES)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd assets/help && ../../$(BUILD)/src/squamora

test: build
	@tools/install-deps.sh $(TEST_PACKAGES)
	@if command -v clang-format >/dev/null 2>&1; then $(MAKE) --no-print-directory format; \
	  else echo "clang-format is not installed: layout check skipped"; fi
	reuse lint
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

# The quick run while working on the program: brings the plain build up to
# date and runs every test but the slow ones (the model comparison, the
# monkey) and the desktop's, which install and package. `make test` runs all.
check: build
	@tools/install-deps.sh $(TEST_PACKAGES)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE 'slow|desktop'

# The whole program once more, windows included, built with AddressSanitizer
# and UndefinedBehaviorSanitizer, and the complete suite run on it. Any
# finding, a leak included, fails the test that made it.
test-asan:
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSQUAMORA_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)

# Checks the layout of the C++ sources against .clang-format; changes nothing.
format:
	find src tests fuzz bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror

# Grows the fuzzers' corpora, starting from those kept in fuzz/corpus/.
fuzz: fuzz-build
	tools/run-fuzzers.sh $(BUILD_FUZZ)/fuzz $(FUZZ_SECONDS)

# Keeps what the last `make fuzz` found, minimized, in fuzz/corpus/.
fuzz-merge: fuzz-build
	tools/merge-corpora.sh $(BUILD_FUZZ)/fuzz

fuzz-build: deps
	@tools/install-deps.sh $(FUZZ_PACKAGES)
	CXX=clang++ CXXFLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
	  cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSQUAMORA_GUI=OFF \
	  -DBUILD_TESTING=OFF -DSQUAMORA_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

# A long monkey test of the windows, in the sanitizer build of `make test`:
# make monkey EVENTS=200000 SEED=7, or make monkey MINUTES=30 for seed after
# seed from SEED on (a failure names the seed and the event).
monkey: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSQUAMORA_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target monkey_test
	cd $(BUILD_ASAN)/tests/windows && $(ASAN_ENV) LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  QT_QPA_PLATFORM=offscreen LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 \
	  MONKEY_EVENTS=$(EVENTS) MONKEY_SEED=$(SEED) MONKEY_MINUTES=$(MINUTES) ./monkey_test randomRun

bench: build
	@tools/install-deps.sh $(BENCH_PACKAGES)
	bench/startup.sh $(BUILD)
	bench/logbook.sh $(BUILD)
	bench/logwindow.sh $(BUILD)

package: build
	cd $(BUILD) && cpack -G DEB

# Renders the shipped pictures from their sources in tools/artwork/.
artwork:
	@tools/install-deps.sh librsvg2-bin $(ART_PACKAGES) fonts-dejavu-core
	tools/artwork/render-species.sh
	tools/artwork/render-other.sh
	tools/artwork/contact-sheet.sh

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
