// What the three campaign maps show. Places are [longitude, latitude].
//
// Every area is named after a town or landmark and grows around the place given for it, which lies inland of the real town
// where that makes a better shape. The names are spelt alike in English and German.
import { createRequire } from 'node:module';
import { geoConicConformal, geoProjection } from 'd3-geo';
import { feature } from 'topojson-client';
import { presimplify, simplify } from 'topojson-simplify';

export const HEIGHT = 880;

/** The features of an atlas layer, without details smaller than `detail` square degrees. */
function outlines(file, layer, detail) {
  const atlas = simplify(presimplify(createRequire(import.meta.url)(file)), detail);
  return feature(atlas, atlas.objects[layer]).features;
}

const miller = () => geoProjection((lon, lat) => [lon, 1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * lat))]);
const named = (...names) => (place) => names.includes(place.properties.name);
const isMainland = (state) => state.id < '60' && !named('Alaska', 'Hawaii')(state);
const countries = outlines('world-atlas/countries-50m.json', 'countries', 0);

export const regions = [
  {
    name: 'texas',
    width: 1040,
    projection: geoConicConformal().parallels([27, 35]).rotate([100, 0]),
    margin: 34,
    gridStep: 2,
    land: outlines('us-atlas/counties-10m.json', 'counties', 0.004).filter((county) => county.id.startsWith('48')),
    abroad: [
      ...countries.filter(named('Mexico')),
      ...outlines('us-atlas/states-10m.json', 'states', 0.004).filter(isMainland),
    ],
    towns: {
      'San Angelo': [-100.5, 31.3], Amarillo: [-101.5, 35.7], Plainview: [-101.6, 34.4], Lubbock: [-102.1, 33.1],
      Odessa: [-102.4, 31.7], 'El Paso': [-105.2, 31.4], Marfa: [-103.8, 30.0], 'Del Rio': [-101.4, 30.2],
      Abilene: [-100.1, 32.6], Vernon: [-99.3, 33.8], Dallas: [-97.2, 33.1], Texarkana: [-95.1, 33.2],
      Tyler: [-95.7, 32.0], Lufkin: [-94.3, 31.0], Waco: [-97.3, 31.7], Brady: [-98.8, 31.6],
      Austin: [-97.9, 30.4], Bryan: [-96.3, 30.5], Houston: [-95.2, 29.7], Victoria: [-96.9, 29.0],
      Kerrville: [-99.6, 30.1], Uvalde: [-99.9, 28.9], Pearsall: [-98.3, 29.0], Laredo: [-98.7, 27.8],
      McAllen: [-98.1, 26.7],
    },
    // A Texan mission's number is its area's index + 1, so the indices run outward from the first town.
    starts: null,
    linesReversed: true,
    seaRoutes: [],
    mountains: [[[-105.6, 31.7], [-103.2, 29.4]], [[-105.7, 36.4], [-105.6, 32.8]], [[-103, 28], [-100.6, 25.8]],
      [[-107, 29.5], [-105.4, 26.3]], [[-95.4, 34.7], [-93.2, 34.6]]],
    compass: [930, 770],
    saucers: [[130, 130], [860, 70], [230, 760]],
  },
  {
    name: 'usa',
    width: 1440,
    projection: geoConicConformal().parallels([33, 45]).rotate([96, 0]),
    margin: 30,
    gridStep: 5,
    land: outlines('us-atlas/states-10m.json', 'states', 0.02).filter(isMainland),
    abroad: countries.filter(named('Canada', 'Mexico', 'Cuba', 'Bahamas')),
    towns: {
      Austin: [-99, 31], Seattle: [-120.5, 47.4], Portland: [-120.5, 44], Fresno: [-119.7, 36.7], Reno: [-117, 39.5],
      Boise: [-115, 44], Helena: [-110, 47], Casper: [-107.5, 43], Provo: [-111.6, 39.5], Phoenix: [-112, 34],
      'Santa Fe': [-106, 34.5], Denver: [-105.5, 39], Fargo: [-100.5, 47.5], Pierre: [-100.3, 44.4],
      Omaha: [-99.5, 41.5], Wichita: [-98, 38.5], Tulsa: [-97, 35.5], Duluth: [-94.5, 46.3], Ames: [-93.5, 42],
      'St. Louis': [-92.5, 38.4], Conway: [-92.4, 34.8], Monroe: [-92.4, 31.5], Madison: [-89.7, 44.5],
      Chicago: [-89.2, 40], Detroit: [-84.8, 43.8], Columbus: [-83.9, 40.3], Nashville: [-86, 36.2],
      Jackson: [-88.8, 32.8], Atlanta: [-84, 33], Miami: [-81.6, 28.3], Charlotte: [-80.5, 35.4],
      Richmond: [-78, 38.3], Scranton: [-76.8, 41], Albany: [-74.2, 42.5], Boston: [-70.6, 44.6],
    },
    starts: { Austin: 22 },
    linesReversed: true,
    seaRoutes: [],
    mountains: [[[-117, 51], [-105.5, 37]], [[-121.5, 48.5], [-122, 41]], [[-121, 40], [-117.5, 35.5]],
      [[-84, 35], [-74.5, 43]], [[-109, 30.5], [-105, 25]]],
    compass: [1330, 640],
    saucers: [[900, 60], [120, 720], [900, 800]],
  },
  {
    name: 'world',
    width: 2040,
    projection: miller().rotate([-11, 0]).scale(322).translate([1020, 515]),
    gridStep: 15,
    land: outlines('world-atlas/countries-110m.json', 'countries', 0.25).filter((land) => !named('Antarctica')(land)),
    abroad: [],
    towns: {
      Atlanta: [-86, 37], Denver: [-110, 40], Anchorage: [-152, 65], Yukon: [-124, 61], Winnipeg: [-99, 58],
      'Québec': [-74, 52], Nuuk: [-42, 70], Monterrey: [-101, 22], 'Bogotá': [-72, 5], Manaus: [-61, -4],
      Salvador: [-45, -13], 'La Paz': [-72, -13], Mendoza: [-66, -33], Paris: [2, 46], Oslo: [16, 64], Minsk: [24, 50],
      Perm: [47, 58], Tomsk: [78, 62], Bratsk: [112, 62], Magadan: [148, 66], Adrar: [1, 28], Bamako: [-6, 14],
      Luxor: [26, 26], Abuja: [10, 10], Nairobi: [38, 3], Kinshasa: [21, -4], Pretoria: [26, -25],
      Medina: [43, 25], Herat: [60, 33], Astana: [67, 48], Delhi: [79, 23], Lhasa: [88, 36], Wuhan: [111, 29],
      Harbin: [123, 44], Bangkok: [101, 16], Borneo: [114, -1], Perth: [123, -25], Sydney: [144, -27],
      Altai: [101, 47], Juba: [27, 13],
    },
    starts: { Atlanta: 8, Denver: 7 },
    linesReversed: false,
    seaRoutes: [['Québec', 'Nuuk'], ['Nuuk', 'Oslo'], ['Salvador', 'Bamako'], ['Québec', 'Paris'], ['Paris', 'Adrar'],
      ['Borneo', 'Perth'], ['Bangkok', 'Borneo'], ['Pretoria', 'Perth'], ['Nairobi', 'Delhi']],
    mountains: [[[-135, 62], [-108, 42]], [[-76, -6], [-68, -20]], [[-68, -23], [-71, -44]], [[73, 37], [98, 29]],
      [[60, 66], [58, 54]]],
    compass: [200, 700],
    saucers: [[130, 430], [860, 740], [1880, 400], [1370, 790]],
  },
];
