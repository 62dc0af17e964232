# make run    install what is missing, build the application only, start Tobrin
# make test   install what is missing, build, run every test (the core also under ASan/UBSan)
# make bench  benchmarks;  make fuzz  60 seconds of fuzzing the .tbrn reader
#             (FUZZ_TARGET=import_font_file: the import of font files)
# make fuzz-smoke          every fuzz target built with clang and run briefly on its seeds (CI)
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

.PHONY: all deps configure build run test test-main test-sanitize test-sanitize-gui format-check bench fuzz \
        fuzz-smoke \
        package package-test clean

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the application: the tests and benchmarks are built by make test and make bench.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tobrin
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
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target tobrin tobrin-cli tobrin_install_files
	cd $(BUILD) && cpack -G DEB

package-test: package
	./packaging/package-test $(BUILD)

bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b"; done

FUZZ_TARGETS := read_font_file import_font_file read_unicode_font_file
FUZZ_TARGET  ?= read_font_file
FUZZ_CONFIGURE := cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOBRIN_BUILD_FUZZ=ON \
	  -DTOBRIN_BUILD_GUI=OFF -DTOBRIN_BUILD_BENCH=OFF

# 60 seconds of one fuzz target (FUZZ_TARGET=import_font_file for font files), its corpus
# kept in $(FUZZ_BUILD)/corpus/ from run to run.
fuzz: deps
	$(FUZZ_CONFIGURE)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_$(FUZZ_TARGET)
	./$(FUZZ_BUILD)/fuzz/fuzz_$(FUZZ_TARGET) -max_total_time=60 -rss_limit_mb=2048 \
	  $(FUZZ_BUILD)/corpus/$(FUZZ_TARGET)

# Every fuzz target built with clang and run briefly on a fresh copy of its seeds (CI).
fuzz-smoke: deps
	$(FUZZ_CONFIGURE)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@set -e; for t in $(FUZZ_TARGETS); do \
	  rm -rf $(FUZZ_BUILD)/smoke/$$t; mkdir -p $(FUZZ_BUILD)/smoke/$$t; \
	  cp $(FUZZ_BUILD)/corpus/$$t/* $(FUZZ_BUILD)/smoke/$$t/; \
	  echo "== fuzz_$$t"; \
	  if ./$(FUZZ_BUILD)/fuzz/fuzz_$$t -runs=20000 -max_total_time=120 -rss_limit_mb=2048 \
	       -artifact_prefix=$(FUZZ_BUILD)/smoke/ $(FUZZ_BUILD)/smoke/$$t \
	       > $(FUZZ_BUILD)/smoke/$$t.log 2>&1; then \
	    tail -n 2 $(FUZZ_BUILD)/smoke/$$t.log; \
	  else tail -n 40 $(FUZZ_BUILD)/smoke/$$t.log; exit 1; fi; \
	done

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(SAN_GUI_BUILD) $(FUZZ_BUILD)
