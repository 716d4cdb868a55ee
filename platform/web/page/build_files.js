// The build's files as the page fetches them: each checked against the build info on the
// way (build_check.js), unpacked when the build stored it gzipped; and the asset pack's
// files by path, from the moment the pack is here until they stand in the game's file
// system.
export const build = window.TAVERU_BUILD;

// Fetches a build file as a response whose body is the file itself, unpacked on the way
// when the build stored it gzipped. The body fails at its end when the bytes that came
// are not the file the build info describes (cut short, corrupt, another build's).
export async function fetchBuildResponse(name) {
  const entry = build.files[name];
  if (!entry) throw new Error(name + ": not a file of this build");
  const stored = entry.gz ? name + ".gz" : name;
  const response = await fetch(stored);
  if (!response.ok) throw new Error(stored + ": " + response.status);
  const body = response.body.pipeThrough(taveruBuildCheck.checking(stored, entry, report));
  return new Response(entry.gz ? body.pipeThrough(new DecompressionStream("gzip")) : body);
}
export const report = (why) => console.error("TAVERU could not load: " + why);
export const fetchBuildFile = (name) => fetchBuildResponse(name).then((r) => r.arrayBuffer());

// The pack's files by path, as soon as it is here (boot.js fills it, then empties it once
// every file stands in the game's file system).
export const packed = new Map();
