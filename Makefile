# make run    install what is missing, build, start Tobrin
# make test   install what is missing, build, run every test (the core also under ASan/UBSan)
# make bench  benchmarks;  make fuzz  60 seconds of fuzzing the .tbrn reader
# make test-sanitize-gui   the window's tests too under ASan/UBSan (slow: not part of make test)
# make format-check        every C++ file as clang-format leaves it, and no line naming the
#                          library of the C export or its maker (CI runs it)
# make package             the Debian package, in $(BUILD)/package/
# make package-test        the package checked (desktop entry, AppStream, lintian), installed,
#                          used and removed again (needs root or sudo; CI runs it after make test)

BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
SAN_GUI_BUILD ?= build-sanitize-gui
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
# TOBRIN_WERROR=1 turns every warning into an error; a developer's build only shows them.
WERROR     := $(if $(TOBRIN_WERROR),-DTOBRIN_WERROR=ON,)

.PHONY: all deps build run test test-main test-sanitize test-sanitize-gui format-check bench fuzz \
        package package-test clean

all: build

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tobrin

test: test-main test-sanitize

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The core (document, files, C writer, renderer, command line) once more under sanitizers.
test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTOBRIN_SANITIZE=ON \
	  -DTOBRIN_BUILD_GUI=OFF -DTOBRIN_BUILD_BENCH=OFF $(WERROR)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# Everything, the window's tests included, under sanitizers.
test-sanitize-gui: deps
	cmake -S . -B $(SAN_GUI_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTOBRIN_SANITIZE=ON \
	  -DTOBRIN_BUILD_BENCH=OFF $(WERROR)
	cmake --build $(SAN_GUI_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(SAN_GUI_BUILD) --output-on-failure -j $(JOBS)

format-check: deps
	./scripts/format-check
	./scripts/check-names

# Only what the package holds is built; cpack installs it into the .deb.
package: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)
	cmake --build $(BUILD) -j $(JOBS) --target tobrin tobrin-cli tobrin_install_files
	cd $(BUILD) && cpack -G DEB

package-test: package
	./packaging/package-test $(BUILD)

bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b"; done

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOBRIN_BUILD_FUZZ=ON \
	  -DTOBRIN_BUILD_GUI=OFF -DTOBRIN_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_read_font_file
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/fuzz/fuzz_read_font_file -max_total_time=60 -rss_limit_mb=2048 $(FUZZ_BUILD)/corpus

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(SAN_GUI_BUILD) $(FUZZ_BUILD)
