// Makes the campaign maps' sprites and tables from the same outlines, so that the two cannot disagree.
// Run `npm install && npm start` in this folder and commit what changes in assets/sprites/map/ and data/.
//
// A shape is a list of polygons, a polygon a list of rings, a ring a list of [x, y] in the picture.
import assert from 'node:assert';
import { mkdirSync, writeFileSync } from 'node:fs';
import { Delaunay } from 'd3-delaunay';
import { geoGraticule, geoPath } from 'd3-geo';
import clipping from 'polygon-clipping';
import polylabel from 'polylabel';
import { pictureSprite, tileExtent, tilesSprite } from './art.js';
import { HEIGHT, regions } from './regions.js';

const COLUMN_WIDTH = 720;
const SMALLEST_ISLAND = 45; // square units
const SHORTEST_BORDER = 8; // areas that only meet at a corner are no neighbours
const FARTHEST_ISLAND = 230; // from its town; it would blow up every tile of the region

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
const least = (items, measure) => items.reduce((best, item) => (measure(item) < measure(best) ? item : best));
const edges = (ring) => ring.map((from, i) => [from, ring[(i + 1) % ring.length]]);
const surface = (ring) => Math.abs(edges(ring).reduce((sum, [a, b]) => sum + a[0] * b[1] - b[0] * a[1], 0)) / 2;
const contains = (ring, [x, y]) => edges(ring).filter(([a, b]) =>
  a[1] > y !== b[1] > y && x < a[0] + ((y - a[1]) * (b[0] - a[0])) / (b[1] - a[1])).length % 2 === 1;
const snap = (point) => point.map((value) => Math.round(value * 100) / 100);
const withoutSpecks = (shape) =>
  shape.map((rings) => rings.filter((ring) => surface(ring) > SMALLEST_ISLAND)).filter((rings) => rings.length > 0);

/** Points along a ring, at most `step` apart. */
function resample(ring, step) {
  return edges(ring).flatMap(([a, b]) => {
    const count = Math.ceil(distance(a, b) / step);
    return Array.from({ length: count }, (_, i) => a.map((value, axis) => value + ((b[axis] - value) * i) / count));
  });
}

/** The lines or rings of a geographic object, in the picture. */
function project(projection, object) {
  const lines = [];
  geoPath(projection, {
    moveTo: (x, y) => lines.push([snap([x, y])]),
    lineTo: (x, y) => lines.at(-1).push(snap([x, y])),
    closePath() {},
  })(object);
  return lines;
}

/** Splits a ring among the areas whose towns lie in it, along winding borders. */
function split(ring, owners) {
  const cells = Delaunay.from(owners.map(({ town }) => town)).voronoi([-200, -200, 2400, HEIGHT + 200]);
  const wind = ([x, y]) =>
    snap([x + 6 * Math.sin(y / 17) + 2 * Math.sin(y / 5), y + 6 * Math.sin(x / 19) + 2 * Math.sin(x / 6)]);
  owners.forEach((area, i) =>
    area.pieces.push(...clipping.intersection([ring], [resample(cells.cellPolygon(i), 9).map(wind)])));
}

/** Gives each county, state, country or island to the town in it, or else to the nearest town. */
function growAreas(region) {
  const areas = Object.entries(region.towns).map(([name, at]) => ({ name, town: region.projection(at), pieces: [] }));
  for (const ring of region.land.flatMap((land) => project(region.projection, land)).filter((r) => surface(r) > 1)) {
    const owners = areas.filter(({ town }) => contains(ring, town));
    const middle = polylabel([ring]);
    const nearest = least(areas, ({ town }) => distance(town, middle));
    if (owners.length > 1) split(ring, owners);
    else if (owners.length === 1) owners[0].pieces.push([ring]);
    else if (distance(nearest.town, middle) < FARTHEST_ISLAND) nearest.pieces.push([ring]);
  }
  return areas.map(({ name, pieces }) => {
    const shape = withoutSpecks(clipping.union(...pieces));
    const mainland = least(shape, ([ring]) => -surface(ring));
    const pole = polylabel(mainland, 0.2);
    const outline = shape.flat().flatMap((ring) => resample(ring, 1));
    return { name, shape, outline, coast: resample(mainland[0], 5), centre: pole.map(Math.round), room: pole.distance };
  });
}

function linkNeighbours(areas, seaRoutes) {
  const cell = (point) => point.map((value) => Math.round(value / 2)).join();
  const cells = new Map(areas.map((area) => [area, new Set(area.outline.map(cell))]));
  const border = (a, b) => 2 * [...cells.get(a)].filter((key) => cells.get(b).has(key)).length;
  const bySea = (a, b) => seaRoutes.some((route) => route.includes(a.name) && route.includes(b.name));
  for (const area of areas) {
    area.followers = areas.filter((other) => other !== area && (bySea(area, other) || border(area, other) >= SHORTEST_BORDER));
  }
}

/** The areas in the order in which a breadth-first search from `start` finds them. */
function outwardFrom(start) {
  const found = new Set([start]);
  for (const area of found) area.followers.forEach((follower) => found.add(follower));
  return [...found];
}

/** Gives every area its index and returns the areas in the order of the coordinates file. */
function number(areas, { starts, linesReversed }) {
  const [start] = areas;
  const flip = (i) => (linesReversed ? areas.length - 1 - i : i);
  let lines = outwardFrom(start).reverse();
  assert.deepEqual(areas.filter((area) => !lines.includes(area)).map(({ name }) => name), [], 'unreachable areas');
  if (starts) {
    // The game ranks these areas itself and breaks ties by line. The start's neighbours go last, so that a second
    // start area becomes the second mission; the rest go nearest first, as a fresh map opens on its first line.
    const order = (area) => distance(area.centre, start.centre) + (start.followers.includes(area) ? 1e4 : 0);
    lines = areas.filter(({ name }) => !(name in starts)).sort((a, b) => order(a) - order(b));
    for (const [name, index] of Object.entries(starts).sort((a, b) => flip(a[1]) - flip(b[1]))) {
      lines.splice(flip(index), 0, areas.find((area) => area.name === name));
    }
  }
  lines.forEach((area, i) => (area.index = flip(i)));
  return lines;
}

function checkStartIsInView(start, focus, width) {
  const middle = Math.min(Math.max(focus.centre[0], COLUMN_WIDTH / 2), width - COLUMN_WIDTH / 2);
  assert(Math.abs(start.centre[0] - middle) < COLUMN_WIDTH / 2 - 50, `${start.name} is out of view on a fresh map`);
}

/** The shortest crossing between two areas. */
function crossing(from, to) {
  const landing = (point) => least(to.coast, (other) => distance(point, other));
  const port = least(from.coast, (point) => distance(point, landing(point)));
  return [port, landing(port)];
}

function buildMap(region) {
  const { projection, width, margin } = region;
  if (margin) {
    const land = { type: 'FeatureCollection', features: region.land };
    projection.fitExtent([[margin, margin], [width - margin, HEIGHT - margin]], land);
  }
  projection.clipExtent([[0, 0], [width, HEIGHT]]);
  const grown = growAreas(region);
  linkNeighbours(grown, region.seaRoutes);
  const areas = number(grown, region);
  checkStartIsInView(grown[0], areas[0], width);
  const byName = (name) => areas.find((area) => area.name === name);
  return {
    ...region,
    areas,
    land: withoutSpecks(clipping.union(...areas.map(({ shape }) => shape))),
    abroad: withoutSpecks(region.abroad.flatMap((land) => project(projection, land)).map((ring) => [ring])),
    grid: project(projection, geoGraticule().step([region.gridStep, region.gridStep]).precision(5)()),
    mountains: region.mountains.map((range) => range.map(projection)),
    seaRoutes: region.seaRoutes.map((route) => crossing(...route.map(byName))),
  };
}

function coordinatesTable({ areas }) {
  return areas.map((area) => {
    const [width, height] = [tileExtent(area, 0), tileExtent(area, 1)];
    return `${area.name}|${area.centre[0] - width / 2}|${area.centre[1] - height / 2}|${width}|${height}\n`;
  }).join('');
}

function transitionsTable({ areas }) {
  const byIndex = (list) => list.toSorted((a, b) => a.index - b.index);
  const row = ({ index, followers }) => `${index}|${byIndex(followers).map((area) => area.index).join(' ')}\n`;
  return `-1|\n${byIndex(areas).map(row).join('')}`;
}

function write(path, text) {
  const file = new URL(`../../${path}`, import.meta.url);
  mkdirSync(new URL('.', file), { recursive: true });
  writeFileSync(file, text);
}

for (const map of regions.map(buildMap)) {
  write(`assets/sprites/map/map_${map.name}.svg`, pictureSprite(map));
  write(`assets/sprites/map/map_${map.name}_tiles.svg`, tilesSprite(map));
  write(`data/map_coords_${map.name}.txt`, coordinatesTable(map));
  write(`data/map_state_transitions_${map.name}.csv`, transitionsTable(map));
  const tightest = map.areas.toSorted((a, b) => a.room - b.room).slice(0, 4);
  console.log(`${map.name}: ${map.areas.length} areas; the narrowest hold circles of`,
    tightest.map(({ name, room }) => `${Math.round(2 * room)} (${name})`).join(', '));
}
