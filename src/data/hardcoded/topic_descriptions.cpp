/*
 * Offers long texts about physics topics in two forms: an ordered list and a lookup by topic
 * number. The source of both is one constant array of number and text. topicDescriptions()
 * converts it to a Qt list on its first call, and topicDescription() builds a hash from that list
 * on its own first call, so data flows from array to list to hash and a new text is entered in one
 * place. After that, calls just read the finished containers.
 */
#include "data/hardcoded/topic_descriptions.h"

#include <QHash>

#include <iterator>

namespace hardcoded {

namespace {

// A plain aggregate, so the array below is constant data that needs no code at start-up; no
// QString exists until topicDescriptions() is first called. In a row, the number is followed by
// adjacent literals that the compiler joins into one text. Each piece but the last must end in a
// blank, or two words run together at the seam. A comma between pieces would be an error, as the
// row has just two members.
struct Description {
    // The id of an entry of topicList(), as a number where that list has a string: 36 here is
    // "36", "ALTERNATING CURRENT ". A caller holding a list entry converts its id with toInt(). It
    // is not an index into the array, whose row 0 has 36 and whose row 23 has 1. Keep the numbers
    // unique: with a repeated one the list would hold both texts, but the hash just the later.
    int topic;
    // Ends at its terminating zero, which is how fromUtf8() finds the length. The text is one
    // paragraph without line breaks or markup, and formulas are spelled out in ordinary
    // characters, as in "c = 1/sqrt(mu0 epsilon0)". It is passed on unchanged, so wrapping is up
    // to whoever displays it.
    const char* text;
};

// In the order of the topic list.
const Description descriptions[] = {
    {36, "This field involves the in-depth study of electric current that periodically reverses direction, a "
         "phenomenon known as Alternating Current (AC). Students learn to describe sinusoidal voltages and "
         "currents through peak and rms values, phase and phasor diagrams. The behaviour of resistors, "
         "inductors and capacitors in AC circuits is analysed using reactance and impedance, leading to "
         "series LCR circuits and resonance. Power in AC circuits, the power factor and wattless current are "
         "treated in detail. The topic closes with transformers, LC oscillations and the reasons AC is "
         "preferred for transmitting electrical power over long distances."},
    {37, "This topic traces how our picture of the atom developed, from Thomson's model to Rutherford's "
         "alpha-particle scattering experiment and the discovery of the nucleus. Bohr's model of the "
         "hydrogen atom is studied in depth, with quantised angular momentum, orbit radii, speeds and energy "
         "levels. Students derive the spectral series of hydrogen, such as Lyman, Balmer and Paschen, and "
         "apply the Rydberg formula to hydrogen-like ions. Ionisation energy, excitation potential and the "
         "recoil of an atom on emitting a photon are also covered. The de Broglie hypothesis is used to "
         "explain why only certain orbits are allowed."},
    {44,
     "This topic builds the mathematical toolkit used throughout physics. It revises trigonometry, "
     "logarithms, the binomial approximation and the basics of coordinate geometry. Differentiation and "
     "integration are introduced as tools for rates of change, slopes of graphs, areas under curves and "
     "finding maxima and minima. Vectors are treated in detail: addition by the triangle and parallelogram "
     "laws, resolution into components, unit vectors, and the dot and cross products with their geometric "
     "meaning. Students practise reading and sketching graphs, a skill that every later chapter relies on."},
    {18, "Calorimetry is the measurement of heat exchanged when bodies at different temperatures are brought "
         "into contact. The topic defines heat capacity, specific heat capacity and molar heat capacity, and "
         "uses the principle of calorimetry: in an isolated system the heat lost by hot bodies equals the "
         "heat gained by cold ones. Changes of state are studied through latent heats of fusion and "
         "vaporisation, including mixtures of ice, water and steam where the final state must be worked out "
         "first. The water equivalent of a calorimeter is introduced. Problems also cover heating curves and "
         "the final temperature at which a mixture settles."},
    {32, "This topic studies devices that store electric charge and energy in the electric field between "
         "conductors. Students derive the capacitance of parallel-plate, spherical and cylindrical "
         "capacitors and see how a dielectric slab changes it. Series and parallel combinations, and "
         "networks solved with charge conservation and Kirchhoff's laws, form a major part of the problems. "
         "The energy stored, the energy density of the field, the force between the plates and the loss of "
         "energy when charged capacitors are connected are covered. Charging and discharging through a "
         "resistor introduces the RC time constant and exponential growth and decay."},
    {7, "This topic introduces the centre of mass, the point that moves as if the whole mass of a system "
        "were concentrated there and all the external forces acted on it. Students locate it for systems of "
        "particles and for uniform rods, plates, discs, cones and hemispheres using integration. The motion "
        "of the centre of mass under external forces leads to the law of conservation of linear momentum "
        "when the net external force is zero. Collisions, both elastic and inelastic, are analysed using "
        "momentum conservation and the coefficient of restitution in one and two dimensions. Impulse, "
        "recoil, explosions and variable mass systems such as rockets are also covered."},
    {5, "This topic studies bodies moving along circular paths, both at constant speed and with changing "
        "speed. Students define angular displacement, angular velocity and angular acceleration and relate "
        "them to linear quantities. The centripetal acceleration directed towards the centre and the "
        "tangential acceleration are derived, and the forces that supply the centripetal force are "
        "identified in each situation. Applications include banking of roads, the conical pendulum, a car "
        "turning on a level road and motion in a vertical circle with the minimum speed needed to complete "
        "it. The centrifugal force seen in a rotating frame is also introduced."},
    {43,
     "This topic covers the basic elements of a communication system: transmitter, channel and receiver, "
     "together with bandwidth and the need for modulation. Amplitude modulation is studied with the "
     "modulation index, side bands and demodulation, along with ground wave, sky wave and space wave "
     "propagation. Students estimate the range of a transmitting antenna of given height. The second part "
     "introduces digital electronics, with binary signals and the truth tables of the OR, AND, NOT, NAND and "
     "NOR gates. Combinations of gates are analysed, and NAND and NOR are shown to be universal gates."},
    {3, "Constraint relations connect the motions of bodies that are tied together by strings, pulleys, rods "
        "or surfaces in contact. This topic teaches systematic methods to find these relations, such as the "
        "fixed length of an inextensible string and the condition that bodies in contact share the same "
        "velocity component along the common normal. Students apply them to pulley blocks, wedges, sliding "
        "rods and ladders. The relations between velocities are differentiated to obtain relations between "
        "accelerations. These equations, combined with Newton's laws, make complicated systems of connected "
        "bodies solvable."},
    {33, "This topic studies the steady flow of charge through conductors. It begins with drift velocity, "
         "current density and the microscopic origin of Ohm's law, followed by resistivity and its "
         "dependence on temperature. Students combine resistances in series and parallel, and solve networks "
         "using Kirchhoff's laws, symmetry and the Wheatstone bridge. Electromotive force, internal "
         "resistance, combinations of cells and the power delivered to a load, including the condition for "
         "maximum power transfer, are covered. Measuring instruments such as the metre bridge, "
         "potentiometer, ammeter and voltmeter complete the topic."},
    {24, "The Doppler effect is the change in the observed frequency of a wave caused by the motion of the "
         "source or the observer. This topic derives the general formula for sound when the source and "
         "observer move along the line joining them, and extends it to motion at an angle using velocity "
         "components. The effect of wind on the observed frequency is included. Applications include the "
         "changing pitch of a passing train, echoes from moving reflectors, beats produced by Doppler "
         "shifts, and measuring speeds with radar. The topic also introduces the Doppler shift of light and "
         "its use in astronomy through red shift."},
    {11, "Elasticity is the property of a body to regain its original shape and size once the deforming "
         "force is removed. This topic defines stress and strain and studies the stress-strain curve, with "
         "the proportional limit, elastic limit, yield point and breaking stress. Hooke's law leads to the "
         "three moduli of elasticity: Young's modulus, bulk modulus and modulus of rigidity, along with "
         "Poisson's ratio. Students calculate the elongation of wires, including those hanging under their "
         "own weight, and the elastic potential energy stored per unit volume. Thermal stress in rods "
         "clamped between rigid supports is also covered."},
    {35,
     "Electromagnetic induction is the production of an emf in a circuit whenever the magnetic flux linked "
     "with it changes. This topic develops Faraday's laws and Lenz's law, which fixes the direction of the "
     "induced current in keeping with the conservation of energy. Students calculate the motional emf of "
     "rods moving or rotating in magnetic fields, and study eddy currents and their uses. Self-inductance "
     "and mutual inductance are defined, along with the energy stored in the magnetic field of an inductor. "
     "The growth and decay of current in LR circuits and the working of AC generators are also covered."},
    {51, "This topic explains how changing electric and magnetic fields sustain each other and travel "
         "through space as electromagnetic waves. It introduces Maxwell's displacement current, which "
         "completes Ampere's circuital law, and the main features of these waves: transverse electric and "
         "magnetic fields perpendicular to each other and to the direction of travel, moving in vacuum at "
         "the speed c = 1/sqrt(mu0 epsilon0). Students learn about the energy density, intensity and "
         "momentum carried by the waves and the radiation pressure they exert. The electromagnetic spectrum "
         "is studied from radio waves to gamma rays. The production and uses of each band are discussed."},
    {31, "Electrostatics deals with electric charges at rest and the forces and fields they produce. The "
         "topic begins with the properties of charge, Coulomb's law and the superposition principle, and "
         "then defines the electric field and field lines. Students calculate the fields of rings, discs, "
         "lines and spheres, and use Gauss's law to find them quickly when the charge distribution is "
         "symmetric. Electric potential, potential energy, equipotential surfaces and the relation between "
         "field and potential gradient are developed in detail. The topic ends with electric dipoles in "
         "uniform fields and the behaviour of conductors and the charge on their surfaces."},
    {13, "This topic studies how the size of bodies changes with temperature. Linear, areal and volume "
         "expansion of solids are defined through their coefficients, and the relations between them are "
         "derived. Students apply these ideas to bimetallic strips, pendulum clocks that lose or gain time, "
         "measuring scales at different temperatures, and thermal stress in clamped rods. For liquids the "
         "difference between real and apparent expansion is explained, along with the change of density and "
         "of buoyant force with temperature. The anomalous expansion of water between 0 and 4 degrees "
         "Celsius and its importance for aquatic life are also covered."},
    {10, "Fluid mechanics deals with liquids and gases at rest and in motion. In fluid statics students "
         "study pressure, its variation with depth, Pascal's law and the hydraulic lift, and Archimedes' "
         "principle with buoyancy and floating bodies. Liquids in accelerating containers and rotating "
         "vessels are also analysed. In fluid dynamics the equation of continuity and Bernoulli's theorem "
         "are derived for the streamline flow of an ideal fluid. Applications include Torricelli's speed of "
         "efflux, the range of a liquid jet, the venturimeter and the lift on an aircraft wing."},
    {53, "This topic extends simple harmonic motion to real oscillators that lose energy and to those driven "
         "by external forces. For damped oscillations students study how a resistive force proportional to "
         "velocity makes the amplitude decay exponentially, and learn the ideas of time constant and quality "
         "factor. Forced oscillations are analysed by finding the steady-state amplitude and phase under a "
         "periodic driving force. Resonance, where the amplitude becomes large as the driving frequency "
         "approaches the natural frequency, is discussed with its sharpness and the role of damping. "
         "Examples range from bridges and musical instruments to LCR circuits."},
    {4, "Friction is the force that opposes relative motion, or the tendency of relative motion, between "
        "surfaces in contact. This topic distinguishes static friction, which adjusts itself up to a "
        "limiting value, from kinetic friction, and introduces the coefficients of friction, the angle of "
        "friction and the angle of repose. Students solve problems on blocks on rough horizontal and "
        "inclined planes, stacked blocks that may or may not slip together, and the minimum force needed to "
        "move a body. Careful free body diagrams and checking the direction of friction are emphasised "
        "throughout. Rolling friction and practical ways of reducing friction are also discussed."},
    {46,
     "This topic lays the foundation of measurement in physics. Students learn the SI system of base and "
     "derived units, and write the dimensional formulas of physical quantities. Dimensional analysis is used "
     "to check equations, convert units from one system to another and derive relations between quantities. "
     "Measurement errors are studied through absolute, relative and percentage errors and the way they "
     "combine in sums, products and powers. The topic also covers significant figures, rounding off, and "
     "instruments such as the vernier callipers and screw gauge with their least count and zero error."},
    {9, "Gravitation studies the universal attraction between masses described by Newton's law of "
        "gravitation. Students learn about the gravitational field and potential of point masses, rings, "
        "spherical shells and solid spheres, and how the acceleration due to gravity varies with height, "
        "depth and the rotation of the Earth. Gravitational potential energy leads to escape speed and the "
        "binding energy of satellites. The motion of satellites is studied through orbital speed, time "
        "period, energy and geostationary orbits. Kepler's laws of planetary motion are explained, with the "
        "conservation of angular momentum behind the law of areas."},
    {16, "This topic studies the transfer of heat through a material without any bulk motion of the material "
         "itself. Students learn Fourier's law of conduction, thermal conductivity and the idea of thermal "
         "resistance, which makes composite slabs in series and parallel as simple to handle as electric "
         "circuits. Steady-state temperature distributions in rods, spherical shells and cylindrical pipes "
         "are worked out. Problems include the growth of ice on a pond and heat flow between bodies joined "
         "by conducting rods. Convection is introduced as heat transfer by the movement of the fluid, with "
         "examples such as the sea breeze."},
    {23, "This topic deals with the superposition of waves from two or more sources. Students study how "
         "waves of the same frequency and a constant phase difference produce constructive and destructive "
         "interference, and find the resultant amplitude and intensity in terms of the path difference. "
         "Interference of sound is analysed in Quincke's tube and with pairs of loudspeakers. Beats, the "
         "periodic rise and fall of loudness when two waves of slightly different frequencies overlap, are "
         "explained and the beat frequency is derived. Using beats to find an unknown frequency and the "
         "effect of loading or filing a tuning fork are also covered."},
    {1, "Kinematics describes motion without asking what causes it. The topic defines position, "
        "displacement, distance, velocity, speed and acceleration, and relates them through calculus and "
        "through graphs of position, velocity and acceleration against time. The equations of motion for "
        "constant acceleration are derived and applied to free fall and vertical throws. Motion in two "
        "dimensions is studied through projectiles on level ground and on inclined planes, with their range, "
        "maximum height and time of flight. Relative velocity is covered with problems on rain and "
        "umbrellas, river crossing and the closest approach of two moving bodies."},
    {14,
     "The kinetic theory of gases explains the behaviour of gases from the motion of their molecules. "
     "Starting from the assumptions of an ideal gas, students derive the pressure in terms of molecular "
     "speeds and connect temperature to the average translational kinetic energy of the molecules. The ideal "
     "gas equation and the gas laws follow naturally. Root mean square, average and most probable speeds are "
     "compared, and the mean free path is introduced. The law of equipartition of energy and degrees of "
     "freedom are used to find the specific heats of monatomic, diatomic and polyatomic gases and their "
     "ratio gamma."},
    {49, "This topic applies Newton's laws to the full range of mechanics problems met in entrance "
         "examinations. Students learn to draw free body diagrams, choose axes and write equations of motion "
         "for systems of blocks, pulleys, springs and strings. Normal reaction, tension and spring force are "
         "treated carefully, including heavy ropes and springs that are suddenly cut. Problems in "
         "non-inertial frames are solved using pseudo forces, as in accelerating lifts, trolleys and wedges. "
         "The topic also covers apparent weight, the equilibrium of concurrent forces and Lami's theorem."},
    {54, "This topic studies magnetism as a property of materials and the field of bar magnets. Students "
         "learn the magnetic dipole moment, the field of a bar magnet on its axial and equatorial lines, and "
         "the torque and potential energy of a dipole in a uniform field. The Earth's magnetism is described "
         "through declination, inclination and the horizontal component of its field. Materials are "
         "classified as diamagnetic, paramagnetic and ferromagnetic using magnetisation, magnetic intensity, "
         "susceptibility and permeability, with Curie's law for paramagnets. Hysteresis, retentivity and "
         "coercivity are explained and used to choose materials for permanent magnets and electromagnets."},
    {34, "This topic studies the magnetic field produced by electric currents and the forces it exerts on "
         "moving charges and currents. Students use the Biot-Savart law to find the fields of straight "
         "wires, circular loops and arcs, and Ampere's circuital law for long wires, solenoids and toroids. "
         "The Lorentz force leads to the circular and helical paths of charged particles, the velocity "
         "selector and the cyclotron. Forces between parallel currents and the force and torque on current "
         "loops in a magnetic field are covered. The moving coil galvanometer and its conversion into an "
         "ammeter and a voltmeter complete the topic."},
    {2,
     "This topic introduces Newton's three laws of motion, the foundation of classical mechanics. The first "
     "law defines inertia and inertial frames of reference, and the second relates the net force on a body "
     "to the rate of change of its momentum. The idea of impulse follows, with the impulse-momentum theorem "
     "for forces acting over short times. The third law explains that forces always occur in action-reaction "
     "pairs acting on different bodies. Students learn to identify the forces acting on a body, such as "
     "weight, normal reaction, tension and spring force, and to draw correct free body diagrams."},
    {41, "Nuclear physics studies the composition, size and stability of the atomic nucleus. Students learn "
         "about protons and neutrons, atomic and mass numbers, isotopes, the nuclear radius and the nearly "
         "constant density of nuclear matter. The mass defect and binding energy are calculated using "
         "Einstein's mass-energy relation, and the curve of binding energy per nucleon explains why heavy "
         "nuclei release energy in fission and light nuclei in fusion. The properties of the short-range "
         "nuclear force are discussed. Nuclear reactions and their Q values, chain reactions in nuclear "
         "reactors and the fusion that powers the Sun are also covered."},
    {52, "This topic studies how lenses and mirrors are combined to build instruments that aid the human "
         "eye. It begins with the eye itself, its near point and far point, and the correction of myopia, "
         "hypermetropia and presbyopia with lenses. The simple microscope and the compound microscope are "
         "analysed with their magnifying power for final images at the near point and at infinity. "
         "Astronomical, terrestrial and reflecting telescopes are studied, along with their length and "
         "magnifying power. The resolving power of microscopes and telescopes is also introduced."},
    {39, "The photoelectric effect is the emission of electrons from a metal surface when light of suitable "
         "frequency falls on it. This topic presents the experimental observations, including the threshold "
         "frequency, the stopping potential and the instantaneous emission, and shows why the wave theory of "
         "light cannot explain them. Einstein's photoelectric equation, based on light quanta called "
         "photons, explains each observation. Students analyse graphs of photocurrent against voltage and of "
         "stopping potential against frequency, and find Planck's constant and the work function from them. "
         "The topic also covers the momentum of photons, radiation pressure and de Broglie's matter waves."},
    {48,
     "This topic brings together the mechanical properties of solids and fluids that depend on the nature of "
     "the material. It covers the elastic behaviour of solids, the pressure and buoyancy of fluids at rest, "
     "surface tension and capillarity, and the viscous drag in flowing fluids. Students learn how "
     "intermolecular forces give rise to elasticity, surface tension and viscosity. Problems often combine "
     "several ideas, such as a ball falling through a viscous liquid while buoyancy also acts on it. The "
     "topic prepares students for mixed questions that draw on elasticity, hydrostatics and surface "
     "phenomena together."},
    {19, "This topic studies heat transfer by electromagnetic radiation, which needs no medium. Students "
         "learn about absorptive power, emissive power and the ideal black body, and Kirchhoff's law that "
         "good absorbers are also good emitters. The Stefan-Boltzmann law gives the power radiated by a "
         "body, and Newton's law of cooling describes how a body cools in its surroundings when the "
         "temperature difference is small. Wien's displacement law relates the wavelength of maximum "
         "emission to temperature, as seen in the spectrum of black body radiation. Applications include "
         "estimating the temperature of the Sun and calculations with the solar constant."},
    {40, "Radioactivity is the spontaneous disintegration of unstable nuclei with the emission of alpha "
         "particles, beta particles or gamma rays. This topic covers the properties of these radiations and "
         "the change in atomic and mass numbers that each decay produces. The law of radioactive decay is "
         "derived, along with the decay constant, half-life and mean life, and activity is measured in "
         "becquerel and curie. Students solve problems on successive decays and on nuclei produced at a "
         "constant rate while they decay. Applications such as the radioactive dating of rocks and "
         "archaeological samples are also discussed."},
    {25,
     "This topic studies the reflection of light by plane and curved mirrors using ray optics. Students "
     "learn the laws of reflection, the formation of images by plane mirrors, the number of images formed by "
     "inclined mirrors, and the velocity of an image when the object or the mirror moves. For spherical "
     "mirrors, the sign convention, the mirror formula and the magnification are developed. Ray diagrams are "
     "used to locate the real and virtual images formed by concave and convex mirrors. Problems also include "
     "longitudinal magnification and combinations of mirrors with other optical elements."},
    {26, "This topic studies the bending of light as it passes from one medium to another. Snell's law and "
         "refractive index are introduced, and used to explain the apparent depth of objects under water and "
         "the lateral shift through a glass slab. Total internal reflection and the critical angle are "
         "explained, with applications to optical fibres, mirages and the sparkle of diamonds. Refraction at "
         "a single spherical surface is analysed with the formula relating object and image distances to the "
         "radius of curvature. This formula forms the basis for the study of thin lenses."},
    {8, "Rotational mechanics deals with the motion of rigid bodies that rotate about an axis. Students "
        "learn moment of inertia and the parallel and perpendicular axis theorems, and calculate it for "
        "rods, rings, discs, spheres and cylinders. Torque, angular momentum and the relation between them "
        "are developed, along with the conservation of angular momentum in problems on spinning bodies and "
        "people on turntables. Rotational kinetic energy and the work done by a torque are covered. Rolling "
        "without slipping, motion on inclined planes and combined translation and rotation are studied in "
        "depth, including the role of friction in rolling."},
    {17, "The second law of thermodynamics describes the direction in which natural processes occur. This "
         "topic presents the Kelvin-Planck and Clausius statements and shows why no engine can convert heat "
         "completely into work. Heat engines and refrigerators are analysed through their efficiency and "
         "coefficient of performance. The Carnot cycle is studied in detail, along with the result that no "
         "engine working between two temperatures can be more efficient than a reversible one. Reversible "
         "and irreversible processes are discussed, and entropy is introduced as a measure of disorder that "
         "never decreases in an isolated system."},
    {42,
     "This topic covers the physics of semiconductors and the devices built from them. Students learn about "
     "energy bands in conductors, insulators and semiconductors, and about intrinsic and extrinsic "
     "semiconductors with n-type and p-type doping. The p-n junction diode is studied in forward and reverse "
     "bias, with its characteristic curves and its use in half-wave and full-wave rectifiers. Special diodes "
     "such as the Zener diode, LED, photodiode and solar cell are discussed. The junction transistor is "
     "introduced with its configurations and current gains, and its use as an amplifier and a switch."},
    {30, "Simple harmonic motion is periodic motion in which the restoring force is proportional to the "
         "displacement from equilibrium and directed towards it. This topic writes the equation of SHM and "
         "its solution, and defines amplitude, phase, angular frequency and time period. Students relate SHM "
         "to uniform circular motion and study how velocity, acceleration, kinetic energy and potential "
         "energy vary with displacement and time. Time periods are found for spring-block systems, simple "
         "and physical pendulums, liquids in U-tubes and floating bodies. Combinations of springs and the "
         "superposition of two SHMs are also covered."},
    {50, "This topic studies sound as a longitudinal mechanical wave that travels through compressions and "
         "rarefactions of the medium. Students derive the speed of sound in solids, liquids and gases, with "
         "Newton's formula and Laplace's correction, and see why it depends on temperature and humidity but "
         "not on pressure at a fixed temperature. Sound is described both as a displacement wave and as a "
         "pressure wave, with a phase difference of 90 degrees between them. Intensity, sound level in "
         "decibels, loudness, pitch and quality are explained. Reflection of sound and echoes are covered, "
         "preparing the ground for interference, resonance tubes and the Doppler effect."},
    {22, "Stationary waves are formed when two identical waves travelling in opposite directions superpose. "
         "This topic explains the formation of nodes and antinodes and how standing waves differ from "
         "travelling waves in carrying energy. Students study transverse standing waves on strings fixed at "
         "both ends, finding the fundamental frequency, the overtones and the laws of vibrating strings, "
         "with the sonometer and Melde's experiment as applications. Longitudinal standing waves in closed "
         "and open organ pipes are analysed, including the end correction. The resonance tube method for "
         "finding the speed of sound in air is also covered."},
    {12, "This topic studies two properties of liquids that arise from molecular forces. Surface tension is "
         "explained as a force per unit length along the surface and as surface energy, and students work "
         "out the excess pressure inside drops and bubbles and the work done in blowing bubbles or splitting "
         "drops. The angle of contact and capillary rise are covered, including tubes of insufficient "
         "length. Viscosity is introduced through Newton's law of viscous force, with the coefficient of "
         "viscosity and Poiseuille's equation for flow through tubes. Stokes' law and the terminal velocity "
         "of spheres falling through viscous liquids complete the topic."},
    {27,
     "This topic studies image formation by thin lenses. Students derive the lens maker's formula from "
     "refraction at two spherical surfaces, and use the thin lens formula and magnification with the sign "
     "convention. Ray diagrams for convex and concave lenses show when images are real or virtual, erect or "
     "inverted. The power of a lens, combinations of lenses in contact or separated by a distance, and "
     "lens-mirror combinations such as a silvered lens are covered. Problems also include a lens placed "
     "between media of different refractive indices and the displacement method for finding focal length."},
    {28, "This topic studies the passage of light through a prism. Students derive the relation between the "
         "angle of the prism, the angles of incidence and emergence and the angle of deviation, and study "
         "the condition of minimum deviation, which gives a way to measure refractive index. Thin prisms and "
         "the condition for no emergence due to total internal reflection are covered. The dispersion of "
         "white light into its colours is explained through the dependence of refractive index on "
         "wavelength. Angular dispersion, dispersive power, and combinations of prisms giving deviation "
         "without dispersion or dispersion without deviation are also studied."},
    {15, "This topic applies the first law of thermodynamics to the processes an ideal gas can undergo. "
         "Students learn about internal energy, heat and work, and the sign convention that connects them in "
         "the first law. Isothermal, adiabatic, isobaric and isochoric processes are studied with their "
         "equations, the work done in each and their shapes on P-V diagrams. The molar specific heats at "
         "constant pressure and constant volume are related through Mayer's relation. Polytropic processes, "
         "cyclic processes and finding the work as the area enclosed on a P-V diagram are also covered."},
    {21, "This topic studies waves that carry energy from one place to another without carrying the medium "
         "along. Transverse and longitudinal waves are distinguished, and students learn to write the "
         "equation of a travelling wave and read from it the amplitude, wavelength, frequency, wave number "
         "and speed. The speed of transverse waves on a stretched string is derived in terms of the tension "
         "and the linear mass density. The energy, power and intensity carried by a wave are calculated. "
         "Reflection and transmission of waves at a fixed end, a free end and the junction of two strings "
         "are also covered, along with the principle of superposition."},
    {29, "Wave optics treats light as a wave and explains the phenomena that ray optics cannot. The topic "
         "begins with Huygens' principle and uses it to derive the laws of reflection and refraction. "
         "Young's double slit experiment is studied in detail, with fringe width, intensity distribution, "
         "and the shift of the fringes when a thin film covers one slit. Interference in thin films and the "
         "conditions for coherent sources are discussed. Diffraction at a single slit, the resolving power "
         "of optical instruments, and polarisation with Malus' law and Brewster's angle complete the topic."},
    {6, "This topic introduces energy methods, which often solve mechanics problems more simply than forces "
        "do. Students define the work done by constant and variable forces, using the dot product and "
        "integration, and derive the work-energy theorem. Conservative and non-conservative forces are "
        "distinguished, and potential energy is introduced for gravity and springs, along with the relation "
        "between force and potential energy and the stability of equilibrium. Conservation of mechanical "
        "energy is applied to pendulums, springs and motion in a vertical circle. Power, its average and "
        "instantaneous values, and the efficiency of machines are also covered."},
    {38,
     "This topic studies X-rays, electromagnetic waves of very short wavelength produced when fast electrons "
     "strike a metal target. Students learn how the Coolidge tube works and how the tube voltage and current "
     "control the penetrating power and the intensity of the X-rays. The continuous spectrum and its cut-off "
     "wavelength are explained from the kinetic energy of the electrons, while characteristic lines such as "
     "K-alpha and K-beta arise from transitions between inner electron shells. Moseley's law relates the "
     "frequency of the characteristic lines to the atomic number. The topic also covers the absorption of "
     "X-rays and their uses in medicine and in the study of crystals."},
};

} // namespace

// Gives the texts in array order, which matches topicList() row for row: row 0 is 36 in both, and
// the last, row 50, is 38. Code may therefore walk the two side by side, as long as a topic added
// to one is added at the same place in the other. For a single topic use topicDescription(), which
// does not depend on position.
const QList<std::pair<int, QString>>& topicDescriptions() {
    // The lambda is called on the spot, so filling the list is part of initialising the static.
    // The language guarantees this happens once, even if several threads arrive together; the
    // others wait for the finished list. Being const, it cannot be changed through the returned
    // reference, and looping over it does not make Qt detach a copy.
    static const QList<std::pair<int, QString>> list = [] {
        // A local list that can still be changed; once it has become the const static above, no
        // more rows can be added.
        QList<std::pair<int, QString>> out;
        // std::size() takes the row count, 51, from the array's type, so adding a topic needs no
        // number updated here. Room for all the rows is set aside at once, which spares the list
        // from moving its pairs as it grows. The cast goes from the unsigned size to Qt's signed
        // one.
        out.reserve(qsizetype(std::size(descriptions)));
        // The whole cost of the first call is here: each text is decoded from UTF-8 and copied
        // into a QString of its own, whether or not it will be shown. Later calls skip this. The
        // rows are taken by reference and in order, which is what keeps the list in step with the
        // array.
        for (const Description& d : descriptions)
            out.push_back({d.topic, QString::fromUtf8(d.text)});
        // The local is moved or built in place, so handing it over does not copy the texts.
        return out;
    }();
    // Returned by reference, valid until the statics are destroyed at program exit. A caller that
    // needs its own list can copy it cheaply, since Qt containers share their data until one of
    // the copies is changed.
    return list;
}

// Looks a text up by topic number, whatever its place in the array. For example, 38 finds the text
// on X-rays, though it is the last row, and 20, which no row carries, gives an empty string. The
// first call on a fresh process builds the list and then the hash; later ones cost one hash lookup
// instead of a walk over up to 51 rows.
QString topicDescription(int topic) {
    // A second static, built separately from the list, so a program that just uses
    // topicDescriptions() does not pay for the hash. Its initialiser calls topicDescriptions(),
    // which completes that list first if need be. The dependency has to stay one-way: if
    // topicDescriptions() called back into this function, the static would be entered again during
    // its own initialisation, which is undefined behaviour.
    static const QHash<int, QString> byTopic = [] {
        // Unlike the list, the hash does not keep the order of insertion; code that needs the
        // topics in order should use topicDescriptions().
        QHash<int, QString> out;
        // Binding by const reference avoids copying each pair. Inserting a text copies a QString,
        // which shares its characters with the one in the list, so the long texts are not held in
        // memory twice. insert() replaces the value of a key already present, so of two rows with
        // the same number the later one would win.
        for (const auto& [number, text] : topicDescriptions())
            out.insert(number, text);
        // Handed to the const static in the same way as the list, after which the hash is just
        // read.
        return out;
    }();
    // value() returns a default-constructed QString for a missing number and adds nothing to the
    // hash, so unknown topics need no test beforehand; check the result with isEmpty(). The text
    // is returned by value but shares its characters with the stored one, and a caller that edits
    // its copy gets separate data, leaving the table as it was.
    return byTopic.value(topic);
}

} // namespace hardcoded
